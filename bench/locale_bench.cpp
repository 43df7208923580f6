#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "bench/allocation_counter.h"
#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/icu_text.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::bench {
namespace {

// The era pattern of the stamp menu, rendered with the locale and era calendar loaded from ICU,
// beside ICU's own formatter giving the same text in its Japanese calendar. Both render
// Wednesday 1 May 2019, the first day of Reiwa: 令和01/05/01(水).
constexpr char kPattern[] = "gggee/mm/dd(aaa)";
constexpr char16_t kIcuPattern[] = u"GGGGyy/MM/dd(E)";

struct IcuLocaleSetup {
  IcuLocaleSource source{"ja_JP"};
  FormatSettings settings;
  SystemLocale system;
  LocaleCalendarService calendar{source};
  Moment moment = EncodeMoment(ClockReading{CivilDate{2019, 5, 1}, TimeOfDay{9, 0, 0, 0}});

  // Compiled once and rendered into a kept stamp, as the menu does.
  StampPattern compiled;
  std::string stamp;

  IcuLocaleSetup() {
    LoadLocale(source, settings, system);
    compiled.Set(kPattern, system);
  }

  const std::string& Render() {
    compiled.RenderInto(stamp, moment, FormatContext{settings, system, calendar});
    return stamp;
  }
};

struct IcuFormatterSetup {
  UErrorCode status = U_ZERO_ERROR;
  icu::SimpleDateFormat format{kIcuPattern, icu::Locale("ja_JP@calendar=japanese"), status};
  UDate date = 0;

  IcuFormatterSetup() {
    format.setTimeZone(*icu::TimeZone::getGMT());
    icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
    gregorian.set(2019, UCAL_MAY, 1, 9, 0, 0);
    date = gregorian.getTime(status);
  }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}

void BM_EraPatternWithIcuLocaleSource(benchmark::State& state) {
  static IcuLocaleSetup setup;
  if (setup.Render() != "令和01/05/01(水)") {
    state.SkipWithError("the ICU-backed locale renders another stamp");
    return;
  }
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) benchmark::DoNotOptimize(setup.Render());
  ReportAllocations(state, before);
}
BENCHMARK(BM_EraPatternWithIcuLocaleSource);

void BM_EraPatternWithIcuSimpleDateFormat(benchmark::State& state) {
  static IcuFormatterSetup setup;
  icu::UnicodeString check;
  if (U_FAILURE(setup.status) || ToAnsiText(setup.format.format(setup.date, check)) !=
                                     std::optional<std::string>("令和01/05/01(水)")) {
    state.SkipWithError("ICU's Japanese calendar renders another stamp");
    return;
  }
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    icu::UnicodeString stamp;
    benchmark::DoNotOptimize(setup.format.format(setup.date, stamp));
  }
  ReportAllocations(state, before);
}
BENCHMARK(BM_EraPatternWithIcuSimpleDateFormat);

}  // namespace
}  // namespace koyomaru::bench
