#include <benchmark/benchmark.h>
#include <locale.h>

#include <array>
#include <cstdint>
#include <ctime>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/menu_stamps.h"
#include "bench/allocation_counter.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::bench {
namespace {

// The 25 patterns that the settings dialog offers, with the strftime format that gives the
// same text. The era patterns are rendered with Japanese day names and set beside glibc's
// ja_JP locale, whose %EC and %Ey give the era name and the year within the era; for a single
// "g" that locale has no one-character form, so strftime writes the whole name there.
struct Preset {
  const char* pattern;
  const char* strftimeFormat;
  bool japanese = false;
};

const Preset kPresets[] = {
    {"yyyy/mm/dd", "%Y/%m/%d"},
    {"yy/mm/dd", "%y/%m/%d"},
    {"yy/m/d", "%y/%-m/%-d"},
    {"ge/m/d", "%EC%Ey/%-m/%-d", true},
    {"gee/mm/dd", "%EC%Ey/%m/%d", true},
    {"ggge/m/d", "%EC%Ey/%-m/%-d", true},
    {"gggee/mm/dd", "%EC%Ey/%m/%d", true},
    {"yyyy/mm/dd(aaa)", "%Y/%m/%d(%a)"},
    {"yy/mm/dd(aaa)", "%y/%m/%d(%a)"},
    {"yy/m/d(aaa)", "%y/%-m/%-d(%a)"},
    {"ge/m/d(aaa)", "%EC%Ey/%-m/%-d(%a)", true},
    {"gee/mm/dd(aaa)", "%EC%Ey/%m/%d(%a)", true},
    {"ggge/m/d(aaa)", "%EC%Ey/%-m/%-d(%a)", true},
    {"gggee/mm/dd(aaa)", "%EC%Ey/%m/%d(%a)", true},
    {"yyyy/mm/dd(aaaa)", "%Y/%m/%d(%A)"},
    {"yy/mm/dd(aaaa)", "%y/%m/%d(%A)"},
    {"yy/m/d(aaaa)", "%y/%-m/%-d(%A)"},
    {"ge/m/d(aaaa)", "%EC%Ey/%-m/%-d(%A)", true},
    {"gee/mm/dd(aaaa)", "%EC%Ey/%m/%d(%A)", true},
    {"ggge/m/d(aaaa)", "%EC%Ey/%-m/%-d(%A)", true},
    {"gggee/mm/dd(aaaa)", "%EC%Ey/%m/%d(%A)", true},
    {"h:n", "%-H:%-M"},
    {"hhnn", "%H%M"},
    {"h\"時\"n\"分\"s\"秒\"", "%-H時%-M分%-S秒"},
    {"hh\"時\"nn\"分\"ss\"秒\"", "%H時%M分%S秒"},
};

// An era calendar that answers at once, as the locale's would for 1998. Its answers never
// change, so like the locale's they may be kept for the day.
class FixedEraCalendar final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate&, std::string_view picture) override {
    if (picture == "gg") return std::string("平成");
    return std::string("10");
  }
  std::optional<std::uint64_t> AnswersKey() override { return 0; }
};

struct Setup {
  FormatSettings settings;
  FormatSettings japanese;  // day names as a Japanese system has them
  SystemLocale system;
  FixedEraCalendar calendar;
  Moment moment = EncodeMoment(ClockReading{CivilDate{1998, 7, 15}, TimeOfDay{21, 5, 3, 0}});
  locale_t englishTime = newlocale(LC_TIME_MASK, "C", nullptr);
  locale_t japaneseTime = newlocale(LC_TIME_MASK, "ja_JP.UTF-8", nullptr);

  Setup() {
    system.leadBytes = Cp932LeadBytes();
    system.primaryLanguage = kLangJapanese;
    system.doubleByte = true;
    japanese.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    japanese.longDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  }
};

Setup& Shared() {
  static Setup setup;
  return setup;
}

void ReportAllocations(benchmark::State& state, std::uint64_t before) {
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}

// As the menu renders: the pattern compiled once, each stamp into the caption kept from the
// last refresh.
void RenderBench(benchmark::State& state, std::string pattern, bool japanese, StampStyle style) {
  Setup& setup = Shared();
  const FormatContext context{japanese ? setup.japanese : setup.settings, setup.system,
                              setup.calendar};
  StampPattern compiled;
  compiled.Set(pattern, setup.system);
  compiled.SetStyle(style);
  std::string stamp;
  compiled.RenderInto(stamp, setup.moment, context);
  state.SetLabel(stamp);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    compiled.RenderInto(stamp, setup.moment, context);
    benchmark::DoNotOptimize(stamp);
  }
  ReportAllocations(state, before);
}

// strftime is handed the broken-down time ready-made and writes into the same kind of kept
// string.
void StrftimeBench(benchmark::State& state, std::string format, bool japanese) {
  Setup& setup = Shared();
  if (japanese && setup.japaneseTime == nullptr) {
    state.SkipWithError("no ja_JP.UTF-8 locale (tools/setup.sh generates it)");
    return;
  }
  const locale_t locale = japanese ? setup.japaneseTime : setup.englishTime;
  std::tm tm{};
  tm.tm_year = 98;
  tm.tm_mon = 6;
  tm.tm_mday = 15;
  tm.tm_wday = 3;
  tm.tm_yday = 195;
  tm.tm_hour = 21;
  tm.tm_min = 5;
  tm.tm_sec = 3;
  char buffer[kMaxStampBytes + 1];
  std::string stamp(buffer, strftime_l(buffer, sizeof buffer, format.c_str(), &tm, locale));
  state.SetLabel(stamp);
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tm);
    stamp.assign(buffer, strftime_l(buffer, sizeof buffer, format.c_str(), &tm, locale));
    benchmark::DoNotOptimize(stamp);
  }
  ReportAllocations(state, before);
}

// What a pattern costs that is compiled for one rendering only, as RenderPattern does.
void CompileAndRenderBench(benchmark::State& state, std::string pattern) {
  Setup& setup = Shared();
  const FormatContext context{setup.settings, setup.system, setup.calendar};
  for (auto _ : state) {
    std::string stamp = RenderPattern(pattern, setup.moment, context);
    benchmark::DoNotOptimize(stamp);
  }
}

// The eleven patterns of the menu benchmarks: dates, eras, times and a compound.
const std::array<std::string_view, MenuStamps::kItems> kMenuPatterns = {"gggee/mm/dd(aaa)",
                                                                        "yyyy/mm/dd",
                                                                        "yy/m/d(aaaa)",
                                                                        "ge/m/d",
                                                                        "hh\"時\"nn\"分\"ss\"秒\"",
                                                                        "h:n",
                                                                        "hhnn",
                                                                        "gee/mm/dd",
                                                                        "yy/mm/dd",
                                                                        "h:mm AM/PM",
                                                                        "c"};

// A clock that reads the same moment at once, as GetLocalTime nearly does.
class FixedClock final : public LocalClock {
 public:
  ClockReading Now() override { return {CivilDate{1998, 7, 15}, TimeOfDay{21, 5, 3, 0}}; }
};

// One refresh of a full menu: eleven items, each with a fresh moment, rendered into the
// captions of the refresh before. The settings file's reads are measured on their own
// (BM_RefreshOfSettingsFile).
using MenuOffsets = std::array<std::string_view, MenuStamps::kItems>;

// Renders every item of the menu for its day at each iteration, after one warm-up refresh.
void RefreshMenu(benchmark::State& state, const MenuOffsets& offsets) {
  Setup& setup = Shared();
  const FormatContext context{setup.settings, setup.system, setup.calendar};
  FixedClock clock;
  MenuStamps stamps;
  std::array<StampItem, MenuStamps::kItems> items;
  for (std::size_t i = 0; i < items.size(); ++i) {
    items[i] = StampItem{std::string(kMenuPatterns[i]), std::string(offsets[i])};
  }
  const auto refresh = [&] {
    for (std::size_t i = 0; i < items.size(); ++i) stamps.Render(i, items[i], clock, context);
  };
  refresh();
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    refresh();
    benchmark::DoNotOptimize(stamps);
  }
  ReportAllocations(state, before);
}

void BM_MenuRefreshOfElevenItems(benchmark::State& state) { RefreshMenu(state, MenuOffsets{}); }
BENCHMARK(BM_MenuRefreshOfElevenItems);

// The same menu with five items of other days, two of them business days, over the law's
// calendar: each refresh moves those five moments (the calendar's year worked out once and
// kept) before rendering them.
void BM_MenuRefreshOfElevenItemsFiveOfOtherDays(benchmark::State& state) {
  RefreshMenu(state, {"", "+1b", "-1b", "+1d", "", "", "", "eom", "+1w mon", "", ""});
}
BENCHMARK(BM_MenuRefreshOfElevenItemsFiveOfOtherDays);

bool RegisterAll() {
  for (const Preset& preset : kPresets) {
    const std::string name = std::string("preset/") + preset.pattern;
    benchmark::RegisterBenchmark((name + "/RenderPattern").c_str(), RenderBench, preset.pattern,
                                 preset.japanese, StampStyle{});
    benchmark::RegisterBenchmark((name + "/strftime").c_str(), StrftimeBench, preset.strftimeFormat,
                                 preset.japanese);
  }
  const std::string literal(kMaxStampBytes, 'x');
  benchmark::RegisterBenchmark("literal256/RenderPattern", RenderBench, "\"" + literal + "\"",
                               false, StampStyle{});
  benchmark::RegisterBenchmark("literal256/strftime", StrftimeBench, literal, false);
  benchmark::RegisterBenchmark("compiled-per-stamp/gggee/mm/dd(aaa)", CompileAndRenderBench,
                               "gggee/mm/dd(aaa)");
  // The date of documents in each digit style, beside its plain rendering: what the styled
  // rendering costs over the plain one, with the era calendar that answers at once.
  const struct {
    const char* name;
    DigitStyle digits;
  } styles[] = {{"ascii", DigitStyle::kAscii},
                {"full", DigitStyle::kFullWidth},
                {"kanji", DigitStyle::kKanji},
                {"daiji", DigitStyle::kDaiji}};
  for (const auto& style : styles) {
    benchmark::RegisterBenchmark(
        (std::string("digits/") + style.name + "/ggge\"年\"m\"月\"d\"日\"").c_str(), RenderBench,
        "ggge\"年\"m\"月\"d\"日\"", true, StampStyle{.digits = style.digits});
  }
  return true;
}

[[maybe_unused]] const bool registered = RegisterAll();

}  // namespace
}  // namespace koyomaru::bench
