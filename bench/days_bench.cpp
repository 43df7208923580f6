#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "bench/allocation_counter.h"
#include "calendar/civil_days.h"
#include "calendar/fiscal_year.h"
#include "days/day_expression.h"
#include "days/holiday_calendar.h"
#include "days/own_closed_days.h"

namespace koyomaru::bench {
namespace {

void ReportDayAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}

// 翌営業日 from each day of 2025 in turn, with the year end closed, as a menu item refreshed
// with a calendar kept since the program started.
void BM_NextBusinessDayApply(benchmark::State& state) {
  const HolidayCalendar calendar(HolidayFile(), ParseOwnClosedDays("12/29-1/3").days);
  const DayExpression expression = *ParseDayExpression("+1b").expression;
  const std::int64_t first = DayNumberOf(CivilDate{2025, 1, 1});
  for (std::int64_t day = first; day < first + 400; ++day)
    expression.Apply(day, calendar, kDefaultFiscalYearStart);
  std::int64_t day = first;
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(expression.Apply(day, calendar, kDefaultFiscalYearStart));
    day = day == first + 364 ? first : day + 1;
  }
  ReportDayAllocations(state, before);
}
BENCHMARK(BM_NextBusinessDayApply);

// 月末営業日 (eom -0b) the same way.
void BM_LastBusinessDayOfMonthApply(benchmark::State& state) {
  const HolidayCalendar calendar;
  const DayExpression expression = *ParseDayExpression("eom -0b").expression;
  const std::int64_t first = DayNumberOf(CivilDate{2025, 1, 1});
  for (std::int64_t day = first; day < first + 400; ++day)
    expression.Apply(day, calendar, kDefaultFiscalYearStart);
  std::int64_t day = first;
  for (auto _ : state) {
    benchmark::DoNotOptimize(expression.Apply(day, calendar, kDefaultFiscalYearStart));
    day = day == first + 364 ? first : day + 1;
  }
}
BENCHMARK(BM_LastBusinessDayOfMonthApply);

// The holidays of 1970-2099 listed by a new calendar, as a --holidays run for each year would.
void BM_HolidaysOf130Years(benchmark::State& state) {
  for (auto _ : state) {
    const HolidayCalendar calendar;
    std::size_t count = 0;
    for (int year = 1970; year <= 2099; ++year) count += calendar.HolidaysOf(year).size();
    benchmark::DoNotOptimize(count);
  }
  state.SetLabel("130 years");
}
BENCHMARK(BM_HolidaysOf130Years)->Unit(benchmark::kMillisecond);

void BM_ParseDayExpression(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(ParseDayExpression("来月末 -0b"));
}
BENCHMARK(BM_ParseDayExpression);

}  // namespace
}  // namespace koyomaru::bench
