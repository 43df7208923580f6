// file-locker <path> [seconds]
//
// Opens <path> for reading and shares it for reading only (CreateFileW with GENERIC_READ and
// FILE_SHARE_READ), so that while it runs every attempt to open the file for writing fails
// with a sharing violation (error 32). Creates an empty file if there is none. Prints "locked"
// once the file is open, then holds it for the seconds given, or until killed.
// A path beginning with "/" is a Linux path and is opened through Wine's drive Z:. The path is
// taken as UTF-16 (wmain), so a folder such as 𠮷田 or 한국 reaches the file system whole, and
// one longer than MAX_PATH is opened through the "\\?\" form.
// Exit 3: the file could not be opened; exit 2: bad arguments.
#include <windows.h>

#include <cstdio>
#include <string>

#include "tests/wine-helpers/helper_console_win.h"
#include "tests/wine-helpers/wide_output_win.h"

namespace {

std::wstring WindowsPath(std::wstring path) {
  if (!path.empty() && path[0] == L'/') path = L"Z:" + path;
  for (wchar_t& c : path) {
    if (c == L'/') c = L'\\';
  }
  // Without the prefix, a path past MAX_PATH fails on a Windows that has not opted in to long
  // paths; the prefix needs a full path with backslashes, which it now is.
  const bool drive_path = path.size() > 2 && path[1] == L':' && path[2] == L'\\';
  if (drive_path && path.size() >= MAX_PATH) path = L"\\\\?\\" + path;
  return path;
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

int wmain(int argc, wchar_t** argv) {
  koyomaru::helpers::UseBinaryStdout();
  DWORD timeout = INFINITE;
  const std::string seconds = argc == 3 ? koyomaru::helpers::Utf8(argv[2]) : std::string();
  if (argc < 2 || argc > 3 ||
      !koyomaru::helpers::ParseSeconds(argc == 3 ? seconds.c_str() : nullptr, &timeout)) {
    std::fprintf(stderr, "usage: file-locker <path> [seconds]\n");
    return 2;
  }
  const std::wstring path = WindowsPath(argv[1]);
  FileHandle file(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_ALWAYS,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file.valid()) {
    const DWORD error = GetLastError();
    std::fprintf(stderr, "file-locker: cannot open %s, error %lu\n",
                 koyomaru::helpers::Utf8(path).c_str(), error);
    return 3;
  }
  koyomaru::helpers::Announce("locked");
  Sleep(timeout);
  return 0;
}
