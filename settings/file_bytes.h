#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace koyomaru {

// What tells one state of a file from another without reading it: which file it is (device
// and inode), its size and its modification time in nanoseconds.
struct FileStamp {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;

  bool operator==(const FileStamp&) const = default;
};

// A file's whole contents, read at once.
struct FileBytes {
  enum class State { kRead, kMissing, kUnreadable };

  State state = State::kMissing;
  std::string bytes;
  FileStamp stamp;  // of the file as it was read, when kRead
};

// kMissing when the file or a folder on its path does not exist; kUnreadable for anything but
// a regular file in its place (a folder, a FIFO, a device), which is never waited for, and for
// any other failure (no permission, an I/O error).
FileBytes ReadFileBytes(const std::filesystem::path& path);

// The stamp of the regular file at `path`; nothing for anything else or no file at all.
std::optional<FileStamp> StampOfFile(const std::filesystem::path& path);

// The system clock now, in nanoseconds since 1970 as modification times count.
std::int64_t FileClockNow();

}  // namespace koyomaru
