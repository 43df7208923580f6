#include "platform/help.h"

#include "base/errors.h"

namespace koyomaru {

std::string FolderOf(std::string_view path, const SystemLocale& system) {
  return std::string(path.substr(0, FileNameStart(path, system)));
}

void OpenHelp(HelpSystem& help, const SystemLocale& system, std::string_view executablePath,
              std::string_view winHelpFile, unsigned command, std::uintptr_t data) {
  const std::string folder = FolderOf(executablePath, system);
  const std::string guide = folder + kHelpGuideName;
  if (help.FileExists(guide)) {
    // Joined rather than formatted: a "%" in the path must reach the message as it is.
    if (!help.OpenDocument(guide)) throw Exception("ヘルプ " + guide + " を開けません");
    return;
  }
  // Windows 10 and 11 have no WinHelp viewer, so an old help file is only a fallback for a
  // user who kept one where the guide would be.
  const std::string winHelp = folder + std::string(winHelpFile);
  if (!winHelpFile.empty() && help.FileExists(winHelp)) {
    help.OpenWinHelp(winHelp, command, data);
    return;
  }
  throw Exception("ヘルプ " + guide + " が見つかりません");
}

}  // namespace koyomaru
