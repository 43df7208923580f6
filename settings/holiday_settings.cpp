/*
 * Moves the two [Holidays] strings between a settings file and the dialog: reading fills them
 * straight from the file, while saving only collects changes for the caller to write.
 */
#include "settings/holiday_settings.h"

#include <string_view>

namespace koyomaru {
namespace {

constexpr std::string_view kSection = "Holidays";
constexpr std::string_view kFileKey = "File";
constexpr std::string_view kClosedKey = "Closed";

}  // namespace

HolidaySettings ReadHolidaySettings(const SettingsFile& settings) {
  HolidaySettings holidays;
  ReadHolidaySettingsInto(settings, holidays);
  return holidays;
}

void ReadHolidaySettingsInto(const SettingsFile& settings, HolidaySettings& holidays) {
  settings.ReadStringInto(kSection, kFileKey, {}, holidays.file);
  settings.ReadStringInto(kSection, kClosedKey, {}, holidays.closed);
}

void AddHolidaySettings(SettingsChanges& changes, const HolidaySettings& wanted,
                        const HolidaySettings& shown) {
  if (wanted.file != shown.file) changes.SetString(kSection, kFileKey, wanted.file);
  // Clearing a field counts as a change too and sets an empty string, the same value reading uses
  // as the default.
  if (wanted.closed != shown.closed) changes.SetString(kSection, kClosedKey, wanted.closed);
}

}  // namespace koyomaru
