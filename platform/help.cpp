#include "platform/help.h"

#include "base/errors.h"
#include "base/path_text.h"

namespace koyomaru {

void OpenHelp(HelpSystem& help, const std::filesystem::path& executablePath,
              std::string_view winHelpFile, unsigned command, std::uintptr_t data) {
  const std::filesystem::path folder = executablePath.parent_path();
  const std::filesystem::path guide = folder / kHelpGuideName;
  if (help.FileExists(guide)) {
    // Joined rather than formatted: a "%" in the path must reach the message as it is.
    if (!help.OpenDocument(guide)) throw Exception("ヘルプ " + PathText(guide) + " を開けません");
    return;
  }
  // Windows 10 and 11 have no WinHelp viewer, so an old help file is only a fallback for a
  // user who kept one where the guide would be. Its name is the program's own ASCII text.
  const std::filesystem::path winHelp = folder / std::string(winHelpFile);
  if (!winHelpFile.empty() && help.FileExists(winHelp)) {
    help.OpenWinHelp(winHelp, command, data);
    return;
  }
  throw Exception("ヘルプ " + PathText(guide) + " が見つかりません");
}

}  // namespace koyomaru
