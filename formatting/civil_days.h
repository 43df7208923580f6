#pragma once

#include <cstdint>

#include "formatting/moment.h"

namespace koyomaru {

// Day arithmetic of the proleptic Gregorian calendar, after Howard Hinnant's civil algorithms:
// eras of 400 years (146097 days) counted from 0000-03-01, so the leap day ends a year.
// Day numbers count from 1899-12-30, the zero of a moment.

constexpr std::int64_t kDaysFrom0000_03_01To1899_12_30 = 693899;
constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// A moment rounded to the millisecond and split into its day number and its time of day.
struct SplitMoment {
  std::int64_t dayNumber;
  std::int64_t millisecondOfDay;  // [0, 86'399'999]
};

SplitMoment SplitOf(Moment moment);

constexpr std::int64_t DayNumberOf(const CivilDate& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;                                          // [0, 399]
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;          // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - kDaysFrom0000_03_01To1899_12_30;
}

constexpr CivilDate CivilDateOf(std::int64_t dayNumber) {
  const std::int64_t z = dayNumber + kDaysFrom0000_03_01To1899_12_30;
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;  // [0, 146096]
  const std::int64_t yearOfEra =
      (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;  // [0, 399]
  const std::int64_t dayOfYear =
      dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);  // [0, 365]
  const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;       // [0, 11]
  const int day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
  const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return CivilDate{year, month, day};
}

// 1899-12-30 was a Saturday; weekdays run 1 = Sunday ... 7 = Saturday.
constexpr int WeekdayOf(std::int64_t dayNumber) {
  const std::int64_t shifted = (dayNumber + 6) % 7;
  return static_cast<int>(shifted < 0 ? shifted + 7 : shifted) + 1;
}

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

static_assert(DayNumberOf(CivilDate{1899, 12, 30}) == 0);
static_assert(DayNumberOf(CivilDate{1998, 7, 15}) == 35991);
static_assert(CivilDateOf(35991).year == 1998 && CivilDateOf(35991).day == 15);
static_assert(WeekdayOf(35991) == 4);  // a Wednesday

}  // namespace koyomaru
