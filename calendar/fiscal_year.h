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

static_assert(FiscalYearOf(CivilDate{2027, 2, 10}, 4) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 4, 1}, 4) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 12, 31}, 1) == 2026);
static_assert(FiscalYearOf(CivilDate{2026, 9, 30}, 10) == 2025);

}  // namespace koyomaru
