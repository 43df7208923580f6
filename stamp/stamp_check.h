#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "days/holiday_calendar.h"

#include "calendar/moment.h"
#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::stamp {

// What --check finds in a pattern: the traps of the pattern itself and, since the command is
// where a pattern is tried on this machine's locale, the era tokens that render nothing here.
PatternCheck CheckStampPattern(StampPattern& pattern, Moment moment, const FormatContext& context);

// What --check prints for one pattern, in code page 932: the stamp on a line of its own, then
// what is wrong with the day it is of, then each finding indented, with the byte it begins at
// counted from 1, then the suggested fix.
std::string CheckReport(const PatternCheck& check, std::span<const std::string> dayFindings = {});

// What --check says when the closed days of the years from `first` to `last` (either order)
// rest on the law's rules beyond the years they are known for and no holidays file covers
// them; nothing when every year is certain.
std::optional<std::string> UncertainYearsFinding(const HolidayCalendar& calendar, int first,
                                                 int last);

// What --check prints for the calendar of closed days when the settings' holidays file or
// closed days could not be used: the section's name, then each finding indented; empty when
// there is none.
std::string CalendarReport(std::span<const std::string> findings);

}  // namespace koyomaru::stamp
