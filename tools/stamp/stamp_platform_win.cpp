#include <windows.h>

#include "settings/profile_store_win.h"
#include "tools/stamp/stamp_platform.h"

namespace koyomaru::stamp {

std::optional<std::string> ArgumentText(std::string_view argument) { return std::string(argument); }

std::string ConsoleText(std::string_view text) { return std::string(text); }

std::unique_ptr<ProfileStore> PlatformProfileStore() {
  return std::make_unique<Win32ProfileStore>();
}

// The profile functions look for a file named without a folder in the Windows folder, not in
// the current one.
std::string ProfilePathOf(std::string_view file) {
  const std::string name(file);
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return name;
  return std::string(full, length);
}

}  // namespace koyomaru::stamp
