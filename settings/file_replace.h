#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace koyomaru {

// The steps of a replacement that tests make fail; a step returns false with errno set.
struct FileReplaceSteps {
  std::function<bool(int fd, std::string_view bytes)> write;
  std::function<bool(const std::string& from, const std::string& to)> rename;
};

// The system's own write(2) loop and rename(2).
FileReplaceSteps SystemReplaceSteps();

// Gives the file at `path` exactly these bytes, or leaves it as it was: the bytes go to a new
// file beside it, reach the disk, and only then take its place by a rename, so a crash or a
// full disk never leaves a half-written file. An existing file keeps its permissions; one
// with no write permission at all is refused, as Windows refuses a read-only file. Returns
// false, with no temporary file left behind, when any step fails. A save killed on the way
// leaves at most a temporary file "<path>.XXXXXXXX.tmp", which the next save removes.
bool ReplaceFileBytes(const std::string& path, std::string_view bytes,
                      const FileReplaceSteps& steps);

}  // namespace koyomaru
