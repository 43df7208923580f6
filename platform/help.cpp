#include "platform/help.h"

#include "base/errors.h"

namespace koyomaru {

std::string FolderOf(std::string_view path, const HelpSystem& system) {
  std::size_t end = 0;
  for (std::size_t i = 0; i < path.size(); ++i) {
    const auto byte = static_cast<unsigned char>(path[i]);
    if (system.IsLeadByte(byte)) {
      ++i;
    } else if (byte == '\\' || byte == ':' || byte == '/') {
      end = i + 1;
    }
  }
  return std::string(path.substr(0, end));
}

void OpenHelp(HelpSystem& system, std::string_view executablePath, std::string_view winHelpFile,
              unsigned command, std::uintptr_t data) {
  const std::string folder = FolderOf(executablePath, system);
  const std::string guide = folder + kHelpGuideName;
  if (system.FileExists(guide)) {
    // Joined rather than formatted: a "%" in the path must reach the message as it is.
    if (!system.OpenDocument(guide)) throw Exception("ヘルプ " + guide + " を開けません");
    return;
  }
  // Windows 10 and 11 have no WinHelp viewer, so an old help file is only a fallback for a
  // user who kept one where the guide would be.
  const std::string winHelp = folder + std::string(winHelpFile);
  if (!winHelpFile.empty() && system.FileExists(winHelp)) {
    system.OpenWinHelp(winHelp, command, data);
    return;
  }
  throw Exception("ヘルプ " + guide + " が見つかりません");
}

}  // namespace koyomaru
