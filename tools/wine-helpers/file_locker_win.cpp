// file-locker <path> [seconds]
//
// Opens <path> for reading and shares it for reading only (CreateFileA with GENERIC_READ and
// FILE_SHARE_READ), so that while it runs every attempt to open the file for writing fails
// with a sharing violation (error 32). Creates an empty file if there is none. Prints "locked"
// once the file is open, then holds it for the seconds given, or until killed.
// A path beginning with "/" is a Linux path and is opened through Wine's drive Z:.
// Exit 3: the file could not be opened; exit 2: bad arguments.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tools/wine-helpers/helper_console_win.h"

namespace {

std::string WindowsPath(std::string path) {
  if (path.empty() || path[0] != '/') return path;
  for (char& c : path) {
    if (c == '/') c = '\\';
  }
  return "Z:" + path;
}

class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  bool valid() const { return handle_ != INVALID_HANDLE_VALUE; }

 private:
  HANDLE handle_;
};

}  // namespace

int main(int argc, char** argv) {
  koyomaru::helpers::UseBinaryStdout();
  DWORD timeout = INFINITE;
  if (argc < 2 || argc > 3 ||
      !koyomaru::helpers::ParseSeconds(argc == 3 ? argv[2] : nullptr, &timeout)) {
    std::fprintf(stderr, "usage: file-locker <path> [seconds]\n");
    return 2;
  }
  const std::string path = WindowsPath(argv[1]);
  FileHandle file(CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    std::fprintf(stderr, "file-locker: cannot open %s, error %lu\n", path.c_str(), GetLastError());
    return 3;
  }
  koyomaru::helpers::Announce("locked");
  Sleep(timeout);
  return 0;
}
