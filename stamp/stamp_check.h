#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "days/holiday_calendar.h"

#include "calendar/moment.h"
#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"
#include "settings/calendar_settings.h"
#include "stamp/stamp_menu_items.h"

namespace koyomaru::stamp {

// What --check finds in a pattern: the traps of the pattern itself and, since the command is
// where a pattern is tried on this machine's locale, the era tokens that render nothing here.
PatternCheck CheckStampPattern(StampPattern& pattern, Moment moment, const FormatContext& context);

// What --check says about an item's own keys beside its pattern: a Digits value that names no
// digit style, with the section and the value, which renders as ASCII digits.
std::vector<std::string> ItemKeyFindings(const ItemToRender& item);

// What --check prints for one pattern, in code page 932: the stamp on a line of its own, then
// what is wrong with the day it is of and with the item's keys, then each finding indented, with
// the byte it begins at counted from 1, then the suggested fix.
std::string CheckReport(const PatternCheck& check, std::span<const std::string> dayFindings = {},
                        std::span<const std::string> keyFindings = {});

// What --check says when the closed days of the years from `first` to `last` (either order)
// rest on the law's rules beyond the years they are known for and no holidays file covers
// them; nothing when every year is certain.
std::optional<std::string> UncertainYearsFinding(const HolidayCalendar& calendar, int first,
                                                 int last);

// What --check says about [Calendar]: a FiscalYearStart that names no month, which counts as
// April.
std::vector<std::string> CalendarSettingsFindings(const CalendarSettings& calendar);

// What --check prints for a section of the settings that could not be used as written, such as
// [Holidays] with a holidays file that cannot be read: the section's name, then each finding
// indented; empty when there is none.
std::string SectionReport(std::string_view section, std::span<const std::string> findings);

}  // namespace koyomaru::stamp
