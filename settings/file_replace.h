#pragma once

#include <filesystem>
#include <functional>
#include <string_view>

namespace koyomaru {

// An open file as the system names it: a descriptor, or on Windows a HANDLE.
#ifdef _WIN32
using NativeFile = void*;
#else
using NativeFile = int;
#endif

// The steps of a replacement that tests make fail; a step returns false with the system's
// error set.
struct FileReplaceSteps {
  std::function<bool(NativeFile file, std::string_view bytes)> write;
  std::function<bool(const std::filesystem::path& from, const std::filesystem::path& to)> rename;
};

// The system's own write loop and rename (rename(2); MoveFileExW with write-through on Windows).
FileReplaceSteps SystemReplaceSteps();

// Gives the file at `path` exactly these bytes, or leaves it as it was: the bytes go to a new
// file beside it, reach the disk, and only then take its place by a rename, so a crash or a
// full disk never leaves a half-written file. An existing file keeps its permissions; one
// with no write permission at all is refused, as Windows refuses a read-only file. Returns
// false, with no temporary file left behind, when any step fails. A save killed on the way
// leaves at most a temporary file "<path>.XXXXXXXX.tmp", which the next save removes.
bool ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                      const FileReplaceSteps& steps);

}  // namespace koyomaru
