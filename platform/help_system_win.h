#pragma once

#include <windows.h>

#include "platform/help.h"

namespace koyomaru {

// Opens help with the shell and the WinHelp viewer, their windows owned by `owner`.
class Win32HelpSystem final : public HelpSystem {
 public:
  explicit Win32HelpSystem(HWND owner) : owner_(owner) {}

  bool FileExists(const std::filesystem::path& path) const override;
  bool OpenDocument(const std::filesystem::path& path) override;
  void OpenWinHelp(const std::filesystem::path& path, unsigned command,
                   std::uintptr_t data) override;

 private:
  HWND owner_;
};

}  // namespace koyomaru
