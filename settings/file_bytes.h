#pragma once

#include <string>

namespace koyomaru {

// A file's whole contents, read at once.
struct FileBytes {
  enum class State { kRead, kMissing, kUnreadable };

  State state = State::kMissing;
  std::string bytes;
};

// kMissing when the file or a folder on its path does not exist; kUnreadable for anything but
// a regular file in its place (a folder, a FIFO, a device), which is never waited for, and for
// any other failure (no permission, an I/O error).
FileBytes ReadFileBytes(const std::string& path);

}  // namespace koyomaru
