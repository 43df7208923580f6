#include <benchmark/benchmark.h>

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "bench/allocation_counter.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::bench {
namespace {

// The 25 patterns that the settings dialog offers, with the strftime format that gives the
// same text where glibc has one (the era tokens have none in the C locale).
struct Preset {
  const char* pattern;
  const char* strftimeFormat;
};

const Preset kPresets[] = {
    {"yyyy/mm/dd", "%Y/%m/%d"},
    {"yy/mm/dd", "%y/%m/%d"},
    {"yy/m/d", "%y/%-m/%-d"},
    {"ge/m/d", nullptr},
    {"gee/mm/dd", nullptr},
    {"ggge/m/d", nullptr},
    {"gggee/mm/dd", nullptr},
    {"yyyy/mm/dd(aaa)", "%Y/%m/%d(%a)"},
    {"yy/mm/dd(aaa)", "%y/%m/%d(%a)"},
    {"yy/m/d(aaa)", "%y/%-m/%-d(%a)"},
    {"ge/m/d(aaa)", nullptr},
    {"gee/mm/dd(aaa)", nullptr},
    {"ggge/m/d(aaa)", nullptr},
    {"gggee/mm/dd(aaa)", nullptr},
    {"yyyy/mm/dd(aaaa)", "%Y/%m/%d(%A)"},
    {"yy/mm/dd(aaaa)", "%y/%m/%d(%A)"},
    {"yy/m/d(aaaa)", "%y/%-m/%-d(%A)"},
    {"ge/m/d(aaaa)", nullptr},
    {"gee/mm/dd(aaaa)", nullptr},
    {"ggge/m/d(aaaa)", nullptr},
    {"gggee/mm/dd(aaaa)", nullptr},
    {"h:n", "%-H:%-M"},
    {"hhnn", "%H%M"},
    {"h\"時\"n\"分\"s\"秒\"", "%-H時%-M分%-S秒"},
    {"hh\"時\"nn\"分\"ss\"秒\"", "%H時%M分%S秒"},
};

// An era calendar that answers at once, as the locale's would for 1998.
class FixedEraCalendar final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate&, std::string_view picture) override {
    if (picture == "gg") return std::string("平成");
    return std::string("10");
  }
};

struct Setup {
  FormatSettings settings;
  SystemLocale system;
  FixedEraCalendar calendar;
  Moment moment = EncodeMoment(ClockReading{CivilDate{1998, 7, 15}, TimeOfDay{21, 5, 3, 0}});

  Setup() {
    system.leadBytes = Cp932LeadBytes();
    system.primaryLanguage = kLangJapanese;
    system.doubleByte = true;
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

void RenderBench(benchmark::State& state, std::string pattern) {
  Setup& setup = Shared();
  const FormatContext context{setup.settings, setup.system, setup.calendar};
  state.SetLabel(RenderPattern(pattern, setup.moment, context));
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    std::string stamp = RenderPattern(pattern, setup.moment, context);
    benchmark::DoNotOptimize(stamp);
  }
  ReportAllocations(state, before);
}

// strftime is handed the broken-down time ready-made; it gets the same final string.
void StrftimeBench(benchmark::State& state, std::string format) {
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
  state.SetLabel(std::string(buffer, std::strftime(buffer, sizeof buffer, format.c_str(), &tm)));
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(tm);
    std::string stamp(buffer, std::strftime(buffer, sizeof buffer, format.c_str(), &tm));
    benchmark::DoNotOptimize(stamp);
  }
  ReportAllocations(state, before);
}

bool RegisterAll() {
  for (const Preset& preset : kPresets) {
    const std::string name = std::string("preset/") + preset.pattern;
    benchmark::RegisterBenchmark((name + "/RenderPattern").c_str(), RenderBench, preset.pattern);
    if (preset.strftimeFormat != nullptr) {
      benchmark::RegisterBenchmark((name + "/strftime").c_str(), StrftimeBench,
                                   preset.strftimeFormat);
    }
  }
  const std::string literal(kMaxStampBytes, 'x');
  benchmark::RegisterBenchmark("literal256/RenderPattern", RenderBench, "\"" + literal + "\"");
  benchmark::RegisterBenchmark("literal256/strftime", StrftimeBench, literal);
  return true;
}

[[maybe_unused]] const bool registered = RegisterAll();

}  // namespace
}  // namespace koyomaru::bench
