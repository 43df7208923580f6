#pragma once

#include <array>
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

// How a rename ended. Refused for now: another program has the file open without sharing its
// deletion (Windows' access denied or sharing violation), as virus scanners, the search indexer
// and OneDrive do for a moment with a file just written; a later try may succeed.
enum class RenameResult { kRenamed, kRefusedForNow, kFailed };

// Whether this user may replace the file at all. Denied is for good: no wait can change it.
enum class ReplaceAccess { kAllowed, kDenied };

// The steps of a replacement that tests make fail; a step returns false with the system's
// error set.
struct FileReplaceSteps {
  std::function<bool(NativeFile file, std::string_view bytes)> write;
  // Gives the written file, still open as `file` and named `from`, the name `to`.
  std::function<RenameResult(NativeFile file, const std::filesystem::path& from,
                             const std::filesystem::path& to)>
      rename;
  // Passes the milliseconds between two tries of a rename refused for now; tests count
  // instead of sleeping. Without it the tries follow each other at once. (Milliseconds as a
  // number: <chrono> does not compile with Shift_JIS as the execution character set.)
  std::function<void(int milliseconds)> wait;
  // Asked before anything is written, of the file to be replaced (existing or not). Windows:
  // DELETE access on the file, which its folder's DELETE_CHILD grants too, asked with every
  // sharing allowed, so that only the user's permissions answer and not another program's hold;
  // a replace needs that access, and a rename refused without it would be taken for a hold and
  // waited on. POSIX: write permission on the folder.
  std::function<ReplaceAccess(const std::filesystem::path& path)> access;
};

// The pauses, in milliseconds, before the second and each later try of a rename refused for now,
// about a second in all. Scanners and sync clients hold a file just written for tens to a few
// hundred milliseconds, so short pauses first catch the common case quickly, and the later, longer
// ones outlast a slow scan; a hold that outlasts all of them is another program keeping the
// file open, which the user has to be told of rather than kept waiting on.
inline constexpr std::array<int, 5> kRenamePauses = {50, 100, 150, 250, 450};

// Tries the rename once and, while it is refused for now, again after each pause.
RenameResult RenameWithPatience(const FileReplaceSteps& steps, NativeFile file,
                                const std::filesystem::path& from, const std::filesystem::path& to);

// The system's own write loop, rename, sleep and access check: rename(2), on Windows a rename
// through the open handle.
FileReplaceSteps SystemReplaceSteps();

// How a replacement ended. Held: every try of the rename was refused for now, so another
// program keeps the file open. Denied: the user may not replace the file (or add one to its
// folder), found before any wait. Linked: the file has other names (hard links), which a
// replacement would leave on the old contents, so it is not replaced.
enum class ReplaceResult { kReplaced, kFailed, kHeld, kDenied, kLinked };

// Gives the file at `path` exactly these bytes, or leaves it as it was: the bytes go to a new
// file beside it, reach the disk, and only then take its place by a rename, so a crash or a
// full disk never leaves a half-written file. An existing file keeps its permissions; one
// with no write permission at all is refused, as Windows refuses a read-only file. Anything but
// kReplaced leaves no temporary file behind. A save killed on the way leaves at most a
// temporary file "<path>.XXXXXXXX.tmp", which the next save removes.
ReplaceResult ReplaceFileBytes(const std::filesystem::path& path, std::string_view bytes,
                               const FileReplaceSteps& steps);

}  // namespace koyomaru
