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

// The moment in whole milliseconds since 1899-12-30 00:00, halves rounded away from zero, so
// 23:59:59.9996 belongs to the next day.
inline std::int64_t MillisecondsOf(Moment moment) {
  const double scaled = moment * static_cast<double>(kMillisecondsPerDay);
  return static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// The day is the floor, which keeps the time of day positive before 1899-12-30 too and makes
// this the inverse of EncodeMoment there.
constexpr SplitMoment SplitOfMilliseconds(std::int64_t total) {
  std::int64_t day = total / kMillisecondsPerDay;
  std::int64_t rest = total % kMillisecondsPerDay;
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --day;
  }
  return SplitMoment{day, rest};
}

inline SplitMoment SplitOf(Moment moment) { return SplitOfMilliseconds(MillisecondsOf(moment)); }

constexpr std::int64_t DayNumberOf(const CivilDate& date) {
  const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
  const std::int64_t yearOfEra = y - era * 400;                                          // [0, 399]
  const std::int64_t monthFromMarch = date.month > 2 ? date.month - 3 : date.month + 9;  // [0, 11]
  const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;          // [0, 365]
  const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
  return era * 146097 + dayOfEra - kDaysFrom0000_03_01To1899_12_30;
}

// The inverse, in Neri and Schneider's form of the same arithmetic: the day is moved forward by
// whole 400-year eras so that everything stays unsigned 32-bit, and the divisions by year and
// month lengths become multiplications. Stamps are rendered twice a second, so this is on the
// path of every date token. Exact for years -32800 to 10000 and beyond.
constexpr CivilDate CivilDateOf(std::int64_t dayNumber) {
  constexpr std::uint32_t kEraShift = 82;
  constexpr std::int64_t kDayShift = kDaysFrom0000_03_01To1899_12_30 + 146097 * kEraShift;
  const auto shifted = static_cast<std::uint32_t>(dayNumber + kDayShift);
  const std::uint32_t n1 = 4 * shifted + 3;
  const std::uint32_t century = n1 / 146097;
  const std::uint32_t n2 = n1 % 146097 / 4 * 4 + 3;
  const std::uint64_t p2 = std::uint64_t{2939745} * n2;
  const auto yearOfCentury = static_cast<std::uint32_t>(p2 >> 32);
  const std::uint32_t dayOfYear = static_cast<std::uint32_t>(p2) / 2939745 / 4;  // from 1 March
  const std::uint32_t n3 = 2141 * dayOfYear + 197913;
  const bool januaryOrFebruary = dayOfYear >= 306;
  const auto month = static_cast<int>((n3 >> 16) - (januaryOrFebruary ? 12 : 0));
  const auto day = static_cast<int>((n3 & 0xFFFF) / 2141 + 1);
  const auto year = static_cast<int>(static_cast<std::int64_t>(100 * century + yearOfCentury) -
                                     400 * kEraShift + (januaryOrFebruary ? 1 : 0));
  return CivilDate{year, month, day};
}

// The fields of a time of day one by one, for a rendering that reads only some of them.
constexpr int HourOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 3'600'000);
}
constexpr int MinuteOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 60'000 % 60);
}
constexpr int SecondOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 1000 % 60);
}

constexpr TimeOfDay TimeOfDayOf(std::int64_t millisecondOfDay) {
  const auto ms = static_cast<std::uint32_t>(millisecondOfDay);
  return TimeOfDay{HourOf(ms), MinuteOf(ms), SecondOf(ms), static_cast<int>(ms % 1000)};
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
static_assert(CivilDateOf(35991).year == 1998 && CivilDateOf(35991).month == 7 &&
              CivilDateOf(35991).day == 15);
static_assert(CivilDateOf(-693593).year == 1 && CivilDateOf(-693593).month == 1);
static_assert(CivilDateOf(2958465).year == 9999 && CivilDateOf(2958465).day == 31);
static_assert(WeekdayOf(35991) == 4);  // a Wednesday
static_assert(TimeOfDayOf(86'399'999).hour == 23 && TimeOfDayOf(86'399'999).minute == 59 &&
              TimeOfDayOf(86'399'999).second == 59 && TimeOfDayOf(86'399'999).millisecond == 999);
static_assert(TimeOfDayOf(75'903'004).hour == 21 && TimeOfDayOf(75'903'004).minute == 5 &&
              TimeOfDayOf(75'903'004).second == 3 && TimeOfDayOf(75'903'004).millisecond == 4);
static_assert(HourOf(86'399'999) == 23 && MinuteOf(86'399'999) == 59 && SecondOf(86'399'999) == 59);
static_assert(HourOf(75'903'004) == 21 && MinuteOf(75'903'004) == 5 && SecondOf(75'903'004) == 3);

}  // namespace koyomaru
