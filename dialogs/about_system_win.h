#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "dialogs/about_services.h"

namespace koyomaru {

// An icon resource loaded with LoadIconA: shared by the system, so it is never destroyed.
class Win32Icon : public Icon {
 public:
  explicit Win32Icon(HICON handle) : handle_(handle) {}
  HICON Handle() const { return handle_; }

 private:
  HICON handle_;
};

// The About box's view of Windows: the program's icons, version.dll, urlmon and the shell.
class Win32AboutSystem : public IconSource, public VersionBlockSource, public LinkOpener {
 public:
  std::unique_ptr<Icon> Load(const std::string& name) override;
  std::uint32_t InfoSize(const std::string& path) override;
  bool Read(const std::string& path, std::vector<char>& block) override;
  bool Query(const std::vector<char>& block, const std::string& subBlock,
             std::string& value) override;
  bool Navigate(const std::wstring& target) override;
  bool ShellOpen(const std::wstring& target) override;
};

// Text of the ANSI code page, as the A functions hand out paths, in UTF-16.
std::wstring WideFromAnsi(const std::string& text);

}  // namespace koyomaru
