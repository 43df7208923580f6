#include "platform/help_system_win.h"

#include <shellapi.h>

namespace koyomaru {

bool Win32HelpSystem::FileExists(const std::filesystem::path& path) const {
  const DWORD attributes = GetFileAttributesW(path.c_str());
  return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

bool Win32HelpSystem::OpenDocument(const std::filesystem::path& path) {
  // The shell may hand the document to COM shell extensions, so ShellExecute wants COM
  // initialised on the calling thread, the user-interface thread. A result above 32 is success.
  const auto result = reinterpret_cast<INT_PTR>(
      ShellExecuteW(owner_, L"open", path.c_str(), nullptr, nullptr, SW_SHOWNORMAL));
  return result > 32;
}

void Win32HelpSystem::OpenWinHelp(const std::filesystem::path& path, unsigned command,
                                  std::uintptr_t data) {
  WinHelpW(owner_, path.c_str(), command, data);
}

}  // namespace koyomaru
