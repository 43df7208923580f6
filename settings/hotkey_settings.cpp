/*
 * Reads the [Hotkey] section with unusable numbers replaced by defaults, and saves by comparing
 * two sets of values and recording only the differences.
 */
#include "settings/hotkey_settings.h"

namespace koyomaru {

namespace {
constexpr char kSection[] = "Hotkey";
}

HotkeySettings ReadHotkeySettings(const SettingsFile& settings) {
  HotkeySettings hotkey;
  hotkey.key = settings.ReadString(kSection, "Key", "");
  hotkey.paste = settings.ReadInteger(kSection, "Paste", 0) == 1;
  const std::int32_t stamp = settings.ReadInteger(kSection, "Stamp", 0);
  // Out of range falls back to 0 rather than to the nearest limit: 11 gives 0, not 10.
  hotkey.stamp = stamp >= 0 && stamp <= kMaxHotkeyStamp ? stamp : 0;
  return hotkey;
}

void AddHotkeySettings(SettingsChanges& changes, const HotkeySettings& wanted,
                       const HotkeySettings& shown) {
  if (wanted.key != shown.key) changes.SetString(kSection, "Key", wanted.key);
  if (wanted.paste != shown.paste) changes.SetInteger(kSection, "Paste", wanted.paste ? 1 : 0);
  if (wanted.stamp != shown.stamp) changes.SetInteger(kSection, "Stamp", wanted.stamp);
}

void WriteHotkeySettings(SettingsFile& settings, const HotkeySettings& hotkey) {
  SettingsChanges changes;
  // The comparison sees values as read, so a file with Stamp=11 keeps that line when 0 is saved.
  AddHotkeySettings(changes, hotkey, ReadHotkeySettings(settings));
  settings.Write(changes);
}

}  // namespace koyomaru
