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

// A stamp rendered with the locale and era calendar loaded from ICU, beside ICU's own formatter
// giving the same text in its Japanese calendar.
struct Comparison {
  const char* pattern;
  StampStyle style;
  CivilDate date;
  // ICU's side: the pattern, the locale with its numbering system, and the numbering system of
  // the year field alone (or none), since CLDR gives the year before 年 a numbering of its own
  // (元 and ASCII digits) whatever the locale's.
  const char16_t* icuPattern;
  const char* icuLocale;
  const char16_t* icuYearNumbers;
  const char* stamp;  // what both write
};

// The era pattern of the stamp menu on Wednesday 1 May 2019, the first day of Reiwa.
const Comparison kEraPattern{
    "gggee/mm/dd(aaa)",        {},      {2019, 5, 1},      u"GGGGyy/MM/dd(E)",
    "ja_JP@calendar=japanese", nullptr, "令和01/05/01(水)"};

// The date of documents, in each digit style, on a day whose numbers ICU's 大字 (jpanfin)
// writes as family registers do (no 5, no 百).
constexpr char kKanjiDate[] = "ggge\"年\"m\"月\"d\"日\"";
constexpr CivilDate kKanjiDay{2026, 12, 18};
const Comparison kStyledStamps[] = {
    {kKanjiDate,
     {.digits = DigitStyle::kKanji},
     kKanjiDay,
     u"GGGGy年M月d日",
     "ja_JP@calendar=japanese;numbers=jpan",
     u"y=jpan",
     "令和八年十二月十八日"},
    {kKanjiDate,
     {.digits = DigitStyle::kFullWidth},
     kKanjiDay,
     u"GGGGy年M月d日",
     "ja_JP@calendar=japanese;numbers=fullwide",
     u"y=fullwide",
     "令和８年１２月１８日"},
    {kKanjiDate,
     {.digits = DigitStyle::kDaiji},
     kKanjiDay,
     u"GGGGy年M月d日",
     "ja_JP@calendar=japanese;numbers=jpanfin",
     u"y=jpanfin",
     "令和八年拾弐月拾八日"},
};

struct IcuLocaleSetup {
  IcuLocaleSource source{"ja_JP"};
  FormatSettings settings;
  SystemLocale system;
  LocaleCalendarService calendar{source};

  IcuLocaleSetup() { LoadLocale(source, settings, system); }
};

IcuLocaleSetup& SharedLocale() {
  static IcuLocaleSetup setup;
  return setup;
}

// ICU's formatter set up once for the comparison's day at nine in the morning.
struct IcuFormatter {
  UErrorCode status = U_ZERO_ERROR;
  std::unique_ptr<icu::SimpleDateFormat> format;
  UDate date = 0;

  explicit IcuFormatter(const Comparison& c) {
    const icu::Locale locale(c.icuLocale);
    format = c.icuYearNumbers == nullptr
                 ? std::make_unique<icu::SimpleDateFormat>(c.icuPattern, locale, status)
                 : std::make_unique<icu::SimpleDateFormat>(c.icuPattern, c.icuYearNumbers, locale,
                                                           status);
    format->setTimeZone(*icu::TimeZone::getGMT());
    icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
    gregorian.set(c.date.year, c.date.month - 1, c.date.day, 9, 0, 0);
    date = gregorian.getTime(status);
  }
};

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}

// As the menu renders: compiled once, each stamp into the caption kept from the one before.
void RenderWithIcuLocaleSource(benchmark::State& state, const Comparison& c) {
  IcuLocaleSetup& setup = SharedLocale();
  const FormatContext context{setup.settings, setup.system, setup.calendar};
  const Moment moment = EncodeMoment(ClockReading{c.date, TimeOfDay{9, 0, 0, 0}});
  StampPattern compiled;
  compiled.Set(c.pattern, setup.system);
  compiled.SetStyle(c.style);
  std::string stamp;
  compiled.RenderInto(stamp, moment, context);
  if (stamp != c.stamp) {
    state.SkipWithError("the ICU-backed locale renders another stamp");
    return;
  }
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    compiled.RenderInto(stamp, moment, context);
    benchmark::DoNotOptimize(stamp);
  }
  ReportAllocations(state, before);
}

void RenderWithIcuSimpleDateFormat(benchmark::State& state, const Comparison& c) {
  IcuFormatter icu(c);
  icu::UnicodeString check;
  if (U_FAILURE(icu.status) ||
      ToAnsiText(icu.format->format(icu.date, check)) != std::optional<std::string>(c.stamp)) {
    state.SkipWithError("ICU's Japanese calendar renders another stamp");
    return;
  }
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    icu::UnicodeString stamp;
    benchmark::DoNotOptimize(icu.format->format(icu.date, stamp));
  }
  ReportAllocations(state, before);
}

void BM_EraPatternWithIcuLocaleSource(benchmark::State& state) {
  RenderWithIcuLocaleSource(state, kEraPattern);
}
BENCHMARK(BM_EraPatternWithIcuLocaleSource);

void BM_EraPatternWithIcuSimpleDateFormat(benchmark::State& state) {
  RenderWithIcuSimpleDateFormat(state, kEraPattern);
}
BENCHMARK(BM_EraPatternWithIcuSimpleDateFormat);

const char* StyleName(DigitStyle digits) {
  switch (digits) {
    case DigitStyle::kAscii:
      break;
    case DigitStyle::kFullWidth:
      return "full";
    case DigitStyle::kKanji:
      return "kanji";
    case DigitStyle::kDaiji:
      return "daiji";
  }
  return "ascii";
}

bool RegisterStyledStamps() {
  for (const Comparison& c : kStyledStamps) {
    const std::string name = std::string("styled/") + StyleName(c.style.digits);
    benchmark::RegisterBenchmark((name + "/IcuLocaleSource").c_str(), RenderWithIcuLocaleSource, c);
    benchmark::RegisterBenchmark((name + "/IcuSimpleDateFormat").c_str(),
                                 RenderWithIcuSimpleDateFormat, c);
  }
  return true;
}

[[maybe_unused]] const bool registered = RegisterStyledStamps();

}  // namespace
}  // namespace koyomaru::bench
