/*
 * Carries the fiscal year's starting month between the settings file and its editor as raw text,
 * so reading never rejects a bad value. Saving queues a change only when the text differs from
 * what was shown; FiscalYearStartNamed interprets it separately.
 */
#include "settings/calendar_settings.h"

#include <cstdint>
#include <optional>
#include <string_view>

#include "base/ascii.h"
#include "calendar/fiscal_year.h"

namespace koyomaru {
namespace {

constexpr std::string_view kSection = "Calendar";
constexpr std::string_view kFiscalYearStartKey = "FiscalYearStart";

}  // namespace

CalendarSettings ReadCalendarSettings(const SettingsFile& settings) {
  CalendarSettings calendar;
  ReadCalendarSettingsInto(settings, calendar);
  return calendar;
}

void ReadCalendarSettingsInto(const SettingsFile& settings, CalendarSettings& calendar) {
  settings.ReadStringInto(kSection, kFiscalYearStartKey, {}, calendar.fiscalYearStart);
}

void AddCalendarSettings(SettingsChanges& changes, const CalendarSettings& wanted,
                         const CalendarSettings& shown) {
  // Compares spelling, not meaning: "4" changed to "04" is saved although both name April.
  if (wanted.fiscalYearStart == shown.fiscalYearStart) return;
  // An emptied box is April, which a file without the key says already.
  if (TrimBlanks(wanted.fiscalYearStart).empty()) {
    changes.Remove(kSection, kFiscalYearStartKey);
  } else {
    changes.SetString(kSection, kFiscalYearStartKey, wanted.fiscalYearStart);
  }
}

std::optional<int> FiscalYearStartNamed(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return kDefaultFiscalYearStart;
  const std::optional<std::int64_t> month = AsciiNumber(text);
  // The range is checked on the 64-bit value, so the cast below cannot overflow; "13" gives
  // nothing.
  if (!month || *month < 1 || *month > 12) return std::nullopt;
  return static_cast<int>(*month);
}

}  // namespace koyomaru
