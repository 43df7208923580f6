#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace koyomaru {

// [Calendar]: how the user's office counts its year.
struct CalendarSettings {
  // FiscalYearStart: the month a fiscal year (年度) starts in, 1-12, as the file spells it; empty
  // (absent) for April.
  std::string fiscalYearStart;

  friend bool operator==(const CalendarSettings&, const CalendarSettings&) = default;
};

CalendarSettings ReadCalendarSettings(const SettingsFile& settings);
// Into the caller's strings, as the menu reads at every refresh.
void ReadCalendarSettingsInto(const SettingsFile& settings, CalendarSettings& calendar);

// The changes that save them: each key only where the user changed it from what the dialog
// showed; a key the user emptied is removed.
void AddCalendarSettings(SettingsChanges& changes, const CalendarSettings& wanted,
                         const CalendarSettings& shown);

// The month a FiscalYearStart text names, 1-12 ("4", "04", " 10 "); April for an empty text;
// nothing for any other text, which counts as April with a finding.
std::optional<int> FiscalYearStartNamed(std::string_view text);

}  // namespace koyomaru
