/*
 * Fixes the range of days the calendar code accepts and tests a day number or the fields of a date
 * against it.
 */
#pragma once

#include <cstdint>

#include "calendar/civil_days.h"

namespace koyomaru {

// The days a stamp can be of: those a moment can hold, 0001-01-01 to 9999-12-31.
constexpr std::int64_t kFirstDayNumber = DayNumberOf(CivilDate{1, 1, 1});
constexpr std::int64_t kLastDayNumber = DayNumberOf(CivilDate{9999, 12, 31});
constexpr int kFirstYear = 1;
constexpr int kLastYear = 9999;

constexpr bool IsWithinDayBounds(std::int64_t dayNumber) {
  return dayNumber >= kFirstDayNumber && dayNumber <= kLastDayNumber;
}

// The month is tested before DaysInMonth is called, so that function sees only months 1 to 12.
// 1900-02-29 fails on the day, as that February has 28.
constexpr bool IsWithinDayBounds(const CivilDate& date) {
  return date.year >= kFirstYear && date.year <= kLastYear && date.month >= 1 && date.month <= 12 &&
         date.day >= 1 && date.day <= DaysInMonth(date.year, date.month);
}

static_assert(kFirstDayNumber == -693593 && kLastDayNumber == 2958465);
static_assert(!IsWithinDayBounds(CivilDate{1900, 2, 29}) &&
              IsWithinDayBounds(CivilDate{2000, 2, 29}));

}  // namespace koyomaru
