#pragma once

#include "calendar/civil_days.h"

namespace koyomaru {

// The month a fiscal year (年度) starts in, 1 to 12: April in Japan's public offices, schools and
// most companies.
inline constexpr int kDefaultFiscalYearStart = 4;

// The calendar year in which the fiscal year holding `date` starts, for fiscal years starting
// on the first of `startMonth` (1-12): with April, 2027-02-10 is in fiscal 2026.
constexpr int FiscalYearOf(const CivilDate& date, int startMonth) {
  return date.month >= startMonth ? date.year : date.year - 1;
}

// The first day of fiscal year `fiscalYear`.
constexpr CivilDate FiscalYearFirstDay(int fiscalYear, int startMonth) {
  return CivilDate{fiscalYear, startMonth, 1};
}

// The last day of fiscal year `fiscalYear`: the day before the next one's first, so with April
// in the calendar year after. The year may be 10000 (fiscal 9999 from April); the caller judges
// whether the day is one a stamp can be of.
constexpr CivilDate FiscalYearLastDay(int fiscalYear, int startMonth) {
  const int year = startMonth == 1 ? fiscalYear : fiscalYear + 1;
  const int month = startMonth == 1 ? 12 : startMonth - 1;
  return CivilDate{year, month, DaysInMonth(year, month)};
}

// The first day of the fiscal quarter holding `date`: quarters are three months each, counted
// from the fiscal year's start, so they need not be the calendar's. The year may be 0 (the
// quarter from 0000-11-01 holds 0001-01-01 with a start in November).
constexpr CivilDate FiscalQuarterFirstDay(const CivilDate& date, int startMonth) {
  const int monthsIntoQuarter = (date.month - startMonth + 12) % 12 % 3;
  const int monthIndex = date.year * 12 + (date.month - 1) - monthsIntoQuarter;  // >= 0 from year 1
  return CivilDate{monthIndex / 12, monthIndex % 12 + 1, 1};
}

// The last day of the fiscal quarter holding `date`; the year may be 10000.
constexpr CivilDate FiscalQuarterLastDay(const CivilDate& date, int startMonth) {
  const CivilDate first = FiscalQuarterFirstDay(date, startMonth);
  const int monthIndex = first.year * 12 + (first.month - 1) + 2;
  const int year = monthIndex / 12;
  const int month = monthIndex % 12 + 1;
  return CivilDate{year, month, DaysInMonth(year, month)};
}

static_assert(FiscalYearOf(CivilDate{2027, 2, 10}, 4) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 4, 1}, 4) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 12, 31}, 1) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 9, 30}, 10) == 2025);
static_assert(FiscalYearLastDay(2026, 4) == CivilDate{2027, 3, 31});
static_assert(FiscalYearLastDay(2026, 1) == CivilDate{2026, 12, 31});
static_assert(FiscalYearLastDay(2027, 3) == CivilDate{2028, 2, 29});
static_assert(FiscalQuarterFirstDay(CivilDate{2027, 2, 10}, 4) == CivilDate{2027, 1, 1});
static_assert(FiscalQuarterFirstDay(CivilDate{2027, 2, 10}, 12) == CivilDate{2026, 12, 1});
static_assert(FiscalQuarterFirstDay(CivilDate{1, 1, 1}, 11) == CivilDate{0, 11, 1});
static_assert(FiscalQuarterLastDay(CivilDate{2024, 1, 5}, 12) == CivilDate{2024, 2, 29});
static_assert(FiscalQuarterLastDay(CivilDate{9999, 12, 31}, 11) == CivilDate{10000, 1, 31});

}  // namespace koyomaru
