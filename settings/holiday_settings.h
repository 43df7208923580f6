#pragma once

#include <string>

#include "settings/settings_file.h"

namespace koyomaru {

// [Holidays]: what makes a day closed besides weekends and the law's public holidays.
struct HolidaySettings {
  // File: a published list of public holidays (the Cabinet Office's CSV); a relative path is
  // taken from the settings file's folder. Empty: the law's holidays alone.
  std::string file;
  // Closed: the user's own closed days, such as `12/29-1/3 年末年始,2026-08-14`. Empty: none.
  std::string closed;

  friend bool operator==(const HolidaySettings&, const HolidaySettings&) = default;
};

HolidaySettings ReadHolidaySettings(const SettingsFile& settings);
// Into the caller's strings, as the menu reads at every refresh.
void ReadHolidaySettingsInto(const SettingsFile& settings, HolidaySettings& holidays);

// The changes that save them: each key only where the user changed it from what the dialog
// showed, so a file that never had the section gets none.
void AddHolidaySettings(SettingsChanges& changes, const HolidaySettings& wanted,
                        const HolidaySettings& shown);

}  // namespace koyomaru
