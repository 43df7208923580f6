#pragma once

#include <string>

#include "days/holiday_calendar.h"

namespace koyomaru::stamp {

// What --holidays prints, in code page 932: the year's public holidays and the user's own
// closed days (plain weekends left out) in date order, one a line as `yyyy-mm-dd<TAB>name`.
std::string HolidayList(const HolidayCalendar& calendar, int year);

}  // namespace koyomaru::stamp
