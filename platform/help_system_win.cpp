#include "platform/help_system_win.h"

#include <shellapi.h>

namespace koyomaru {

bool Win32HelpSystem::FileExists(const std::string& path) const {
  const DWORD attributes = GetFileAttributesA(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32HelpSystem::OpenDocument(const std::string& path) {
  // The shell may hand the document to COM shell extensions, so ShellExecute wants COM
  // initialised on the calling thread, the user-interface thread. A result above 32 is success.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteA(owner_, "open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

void Win32HelpSystem::OpenWinHelp(const std::string& path, unsigned command, std::uintptr_t data) {
  WinHelpA(owner_, path.c_str(), command, data);
}

}  // namespace koyomaru
