#pragma once

#include <cstdint>

#include "days/holiday_calendar.h"

namespace koyomaru {

// How far one day is from another, as the command's --between and the calendar say it.
struct DayDistance {
  std::int64_t days = 0;  // second - first
  // The business days d with first < d <= second; when second is earlier, minus those with
  // second <= d < first. So from a Saturday to Monday is 1 business day, and from Monday back
  // to Saturday 0: a day counts on the side it is reached from.
  std::int64_t businessDays = 0;

  friend bool operator==(const DayDistance&, const DayDistance&) = default;
};

// Day numbers as in calendar/civil_days.h, both within 0001-01-01 to 9999-12-31.
DayDistance DistanceBetween(std::int64_t first, std::int64_t second,
                            const HolidayCalendar& calendar);

}  // namespace koyomaru
