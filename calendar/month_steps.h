#pragma once

#include <algorithm>
#include <cstdint>
#include <optional>

#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"
#include "calendar/weekday.h"

namespace koyomaru {

// The date `months` months on (back, when negative), its day of the month kept but cut to the
// new month's length: 2024-01-31 one month on is 2024-02-29. Nothing when the year leaves
// 1-9999.
constexpr std::optional<CivilDate> MonthsOn(const CivilDate& date, std::int64_t months) {
  const std::int64_t monthIndex = std::int64_t{date.year} * 12 + (date.month - 1) + months;
  const std::int64_t year = (monthIndex >= 0 ? monthIndex : monthIndex - 11) / 12;  // the floor
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const auto month = static_cast<int>(monthIndex - year * 12) + 1;  // [1, 12]
  const auto y = static_cast<int>(year);
  return CivilDate{y, month, std::min(date.day, DaysInMonth(y, month))};
}

// The day of the month of the month's `n`th (1-5) `weekday`: the second Monday of January 2024
// is the 8th.
constexpr int NthWeekdayOfMonth(int year, int month, Weekday weekday, int n) {
  const Weekday first = WeekdayOf(DayNumberOf(CivilDate{year, month, 1}));
  return 1 + DaysFrom(first, weekday) + 7 * (n - 1);
}

static_assert(MonthsOn(CivilDate{2024, 1, 31}, 1) == CivilDate{2024, 2, 29});
static_assert(MonthsOn(CivilDate{2024, 3, 31}, -13) == CivilDate{2023, 2, 28});
static_assert(!MonthsOn(CivilDate{1, 1, 1}, -1) && !MonthsOn(CivilDate{9999, 12, 1}, 1));
static_assert(NthWeekdayOfMonth(2024, 1, kMonday, 2) == 8);

}  // namespace koyomaru
