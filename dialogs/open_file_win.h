#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace koyomaru {

// The process's current directory, put back when this object goes: a folder left current
// cannot be deleted, nor the stick it is on ejected cleanly.
class KeptCurrentDirectory {
 public:
  KeptCurrentDirectory();
  ~KeptCurrentDirectory();
  KeptCurrentDirectory(const KeptCurrentDirectory&) = delete;
  KeptCurrentDirectory& operator=(const KeptCurrentDirectory&) = delete;

 private:
  std::wstring directory_;
};

// The system's open-file dialog over `owner` for an existing file; `filter` is the dialog's
// list of pairs, each part ended by a NUL. Returns the chosen path, or nothing when the user
// cancelled; a failure of the dialog itself is thrown as an Exception that names its code.
// The current directory is the same after it as before.
std::optional<std::wstring> AskFileToOpen(HWND owner, const std::wstring& filter);

}  // namespace koyomaru
