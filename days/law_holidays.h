#pragma once

#include <vector>

#include "days/holiday.h"

namespace koyomaru {

// The public holidays of a year as the law on national holidays (国民の祝日に関する法律) and its
// one-off companions make them, in date order: the named holidays, 振替休日 and 国民の休日.
// Every year gets an answer, but only the years the rules are known for are certain: before
// 1970 the history is incomplete, and after 2099 the equinox formula is no longer fitted and
// the law may well have changed.
std::vector<Holiday> LawHolidaysOf(int year);

constexpr int kFirstCertainLawYear = 1970;
constexpr int kLastCertainLawYear = 2099;
constexpr bool IsCertainLawYear(int year) {
  return year >= kFirstCertainLawYear && year <= kLastCertainLawYear;
}

// The day of March of 春分の日 and the day of September of 秋分の日, from the approximation
// formula the National Astronomical Observatory's dates follow for 1900-2150.
int VernalEquinoxDayOfMarch(int year);
int AutumnalEquinoxDayOfSeptember(int year);

}  // namespace koyomaru
