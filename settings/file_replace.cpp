/*
 * Makes up to six tries at a rename, with pauses of 1000 ms in all.
 */
#include "settings/file_replace.h"

#include <filesystem>

namespace koyomaru {

RenameResult RenameWithPatience(const FileReplaceSteps& steps, NativeFile file,
                                const std::filesystem::path& from,
                                const std::filesystem::path& to) {
  RenameResult result = steps.rename(file, from, to);
  for (const int pause : kRenamePauses) {
    // Success and kFailed both end the tries before any pause; only kRefusedForNow is waited on.
    if (result != RenameResult::kRefusedForNow) break;
    if (steps.wait) steps.wait(pause);
    result = steps.rename(file, from, to);
  }
  return result;
}

}  // namespace koyomaru
