#pragma once

#include <cstdint>

namespace koyomaru {

// Day arithmetic of the proleptic Gregorian calendar, after Howard Hinnant's civil algorithms:
// eras of 400 years (146097 days) counted from 0000-03-01, so the leap day ends a year.
// Day numbers count from 1899-12-30, the zero of a moment.

struct CivilDate {
  int year = 1;  // 1..9999 where a moment holds it
  int month = 1;
  int day = 1;

  friend constexpr bool operator==(const CivilDate&, const CivilDate&) = default;
};

constexpr std::int64_t kDaysFrom0000_03_01To1899_12_30 = 693899;

constexpr bool IsLeapYear(int year) {
  return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

constexpr int DaysInMonth(int year, int month) {
  constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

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

static_assert(DayNumberOf(CivilDate{1899, 12, 30}) == 0);
static_assert(DayNumberOf(CivilDate{1998, 7, 15}) == 35991);
static_assert(CivilDateOf(35991) == CivilDate{1998, 7, 15});
static_assert(CivilDateOf(-693593) == CivilDate{1, 1, 1});
static_assert(CivilDateOf(2958465) == CivilDate{9999, 12, 31});
static_assert(DaysInMonth(1900, 2) == 28 && DaysInMonth(2000, 2) == 29 &&
              DaysInMonth(2024, 4) == 30);

}  // namespace koyomaru
