#pragma once

#include <string>

#include "settings/settings_file.h"

namespace koyomaru {

// Section [Hotkey]: the global hotkey that copies, or also types, a stamp. A file without the
// section gives the defaults: no hotkey, copy only, the main stamp.
struct HotkeySettings {
  std::string key;     // "Ctrl+Alt+D" and the like; empty for no hotkey
  bool paste = false;  // Paste=1: also send Ctrl+V to the window that has the focus
  int stamp = 0;       // 0 the main stamp, 1 to 10 a sub stamp

  friend bool operator==(const HotkeySettings&, const HotkeySettings&) = default;
};

inline constexpr int kMaxHotkeyStamp = 10;

// Paste is on only for 1; a stamp number outside 0 to 10, or no number, reads as 0.
HotkeySettings ReadHotkeySettings(const SettingsFile& settings);
// The changes that save the section: each of Key, Paste and Stamp only when the user changed
// it from what the dialog showed, so that a file without the section, or with Paste alone,
// keeps its bytes for the keys the user left alone.
void AddHotkeySettings(SettingsChanges& changes, const HotkeySettings& wanted,
                       const HotkeySettings& shown);
// Writes them, from what the file holds now, in one save.
void WriteHotkeySettings(SettingsFile& settings, const HotkeySettings& hotkey);

}  // namespace koyomaru
