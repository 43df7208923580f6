#pragma once

#include <cstdint>

#include "formatting/civil_days.h"

namespace koyomaru {

// The days a stamp can be of: those a moment can hold, 0001-01-01 to 9999-12-31.
constexpr std::int64_t kFirstDayNumber = DayNumberOf(CivilDate{1, 1, 1});
constexpr std::int64_t kLastDayNumber = DayNumberOf(CivilDate{9999, 12, 31});
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

constexpr bool IsWithinDayBounds(std::int64_t dayNumber) {
  return dayNumber >= kFirstDayNumber && dayNumber <= kLastDayNumber;
}

// Monday 0 ... Sunday 6: weeks in Japanese offices run from Monday.
constexpr int MondayBasedWeekdayOf(std::int64_t dayNumber) {
  return (WeekdayOf(dayNumber) + 5) % 7;
}

static_assert(kFirstDayNumber == -693593 && kLastDayNumber == 2958465);
static_assert(MondayBasedWeekdayOf(DayNumberOf(CivilDate{2025, 1, 6})) == 0);
static_assert(MondayBasedWeekdayOf(DayNumberOf(CivilDate{2025, 1, 5})) == 6);

}  // namespace koyomaru
