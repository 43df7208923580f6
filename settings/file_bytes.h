#pragma once

#include <string>

namespace koyomaru {

// A file's whole contents, read at once.
struct FileBytes {
  enum class State { kRead, kMissing, kUnreadable };

  State state = State::kMissing;
  std::string bytes;
};

// kMissing when the file or a folder on its path does not exist; kUnreadable for any other
// failure (a folder in its place, no permission, an I/O error).
FileBytes ReadFileBytes(const std::string& path);

}  // namespace koyomaru
