// file-locker <path> [seconds]
// file-locker <path> --while-saving <seconds>
//
// Opens <path> for reading and shares it for reading only (CreateFileW with GENERIC_READ and
// FILE_SHARE_READ), so that while it runs every attempt to open the file for writing fails
// with a sharing violation (error 32). Creates an empty file if there is none. Prints "locked"
// once the file is open, then holds it for the seconds given, or until killed.
// A path beginning with "/" is a Linux path and is opened through Wine's drive Z:. The path is
// taken as UTF-16 (wmain), so a folder such as 𠮷田 or 한국 reaches the file system whole, and
// one longer than MAX_PATH is opened through the "\\?\" form.
// --while-saving stands in for a virus scanner that has the file open when a save comes: it holds
// the file until a save's temporary file "<path>.XXXXXXXX.tmp" appears beside it (polled every
// few milliseconds), prints "saving", holds the seconds more, prints "released" and ends. So
// the save's first rename meets the hold whatever the machine's load, and the hold ends a
// known time after the save began. It gives up after 120 seconds without a save (exit 4).
// Exit 3: the file could not be opened; exit 2: bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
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

// Whether a save's temporary file for `path` is there now.
bool SaveUnderWay(const std::wstring& path) {
  WIN32_FIND_DATAW found{};
  const HANDLE search = FindFirstFileW((path + L".????????.tmp").c_str(), &found);
  if (search == INVALID_HANDLE_VALUE) return false;
  FindClose(search);
  return true;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  koyomaru::helpers::UseBinaryStdout();
  DWORD timeout = INFINITE;
  const bool whileSaving = argc == 4 && std::wcscmp(argv[2], L"--while-saving") == 0;
  const wchar_t* secondsArgument = whileSaving ? argv[3] : argc == 3 ? argv[2] : nullptr;
  const std::string seconds =
      secondsArgument != nullptr ? koyomaru::helpers::Utf8(secondsArgument) : std::string();
  if (argc < 2 || argc > 4 || (argc == 4 && !whileSaving) ||
      !koyomaru::helpers::ParseSeconds(secondsArgument != nullptr ? seconds.c_str() : nullptr,
                                       &timeout)) {
    std::fprintf(stderr, "usage: file-locker <path> [seconds | --while-saving seconds]\n");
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
  if (whileSaving) {
    bool seen = SaveUnderWay(path);
    for (int polls = 0; !seen && polls < 120000 / 5; ++polls) {
      Sleep(5);
      seen = SaveUnderWay(path);
    }
    if (!seen) return 4;
    koyomaru::helpers::Announce("saving");
  }
  Sleep(timeout);
  if (whileSaving) koyomaru::helpers::Announce("released");
  return 0;
}
