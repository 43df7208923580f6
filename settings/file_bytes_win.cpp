#include <windows.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "base/long_path_win.h"
#include "base/win_handles.h"
#include "settings/file_bytes.h"

namespace koyomaru {
namespace {

// FILETIME counts 100 ns from 1601; stamps count nanoseconds from 1970.
std::int64_t NanosecondsSince1970(const FILETIME& time) {
  constexpr std::int64_t kFrom1601To1970 = 116444736000000000;
  const std::int64_t ticks = static_cast<std::int64_t>(
      (static_cast<std::uint64_t>(time.dwHighDateTime) << 32) | time.dwLowDateTime);
  return (ticks - kFrom1601To1970) * 100;
}

// Others may read, write, rename or delete the file while the program looks at it, as they may
// while it reads through the profile functions: the program never holds the file from them.
constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

std::optional<FileStamp> StampOfHandle(HANDLE file) {
  BY_HANDLE_FILE_INFORMATION info{};
  if (GetFileType(file) != FILE_TYPE_DISK || !GetFileInformationByHandle(file, &info) ||
      (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return std::nullopt;
  }
  return FileStamp{info.dwVolumeSerialNumber,
                   (static_cast<std::uint64_t>(info.nFileIndexHigh) << 32) | info.nFileIndexLow,
                   static_cast<std::int64_t>(
                       (static_cast<std::uint64_t>(info.nFileSizeHigh) << 32) | info.nFileSizeLow),
                   NanosecondsSince1970(info.ftLastWriteTime)};
}

}  // namespace

FileBytes ReadFileBytes(const std::filesystem::path& path) {
  FileBytes result;
  const UniqueFile file(CreateFileW(ExtendedLengthPath(path).c_str(), GENERIC_READ, kShareAll,
                                    nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
  if (!file) {
    const DWORD error = GetLastError();
    result.state = error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND
                       ? FileBytes::State::kMissing
                       : FileBytes::State::kUnreadable;
    return result;
  }
  const std::optional<FileStamp> stamp = StampOfHandle(file.get());
  if (!stamp) {
    result.state = FileBytes::State::kUnreadable;
    return result;
  }
  result.stamp = *stamp;
  // Read into room of the file's size, so a large file takes its size in memory, not the
  // double that a growing string passes through.
  std::size_t filled = 0;
  result.bytes.resize(static_cast<std::size_t>(stamp->size) + 1);
  for (;;) {
    if (filled == result.bytes.size()) result.bytes.resize(result.bytes.size() * 2);
    const DWORD room = static_cast<DWORD>(
        std::min<std::size_t>(result.bytes.size() - filled, std::size_t{1} << 30));
    DWORD count = 0;
    if (!ReadFile(file.get(), result.bytes.data() + filled, room, &count, nullptr)) {
      return {FileBytes::State::kUnreadable, {}, {}};
    }
    if (count == 0) break;
    filled += count;
  }
  result.bytes.resize(filled);
  result.state = FileBytes::State::kRead;
  return result;
}

std::optional<FileStamp> StampOfFile(const std::filesystem::path& path) {
  const UniqueFile file(CreateFileW(ExtendedLengthPath(path).c_str(), FILE_READ_ATTRIBUTES,
                                    kShareAll, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                    nullptr));
  if (!file) return std::nullopt;
  return StampOfHandle(file.get());
}

std::int64_t FileClockNow() {
  FILETIME now{};
  GetSystemTimePreciseAsFileTime(&now);
  return NanosecondsSince1970(now);
}

}  // namespace koyomaru
