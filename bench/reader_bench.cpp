#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>

#include "bench/allocation_counter.h"
#include "reader/date_reader.h"

namespace koyomaru::bench {
namespace {

// A stamp-sized text read as the calendar's box and koyomaru-stamp --date read one: the day of
// a stamp as the presets write it, in ASCII and in kanji, and a date inside a line of text.
void ReadText(benchmark::State& state, const char* text) {
  const CivilDate today{2026, 12, 18};
  const std::string_view view(text);
  benchmark::DoNotOptimize(ReadDate(view, today));
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadDate(view, today));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}

BENCHMARK_CAPTURE(ReadText, ascii, "2026/12/18(金)")->Name("reader/2026/12/18(aaa)");
BENCHMARK_CAPTURE(ReadText, era, "令和08/12/18(金)")->Name("reader/gggee/mm/dd(aaa)");
BENCHMARK_CAPTURE(ReadText, kanji, "令和八年十二月十八日")->Name("reader/kanji");
BENCHMARK_CAPTURE(ReadText, line, "お世話になっております。納期は2026年12月18日(金)です。")
    ->Name("reader/line");

// The longest text read, 4096 characters, with no date in it but many starts of one: era names
// followed by a year, numbers followed by separators. Each start looks at a bounded stretch, so
// the time grows with the text's length and never with its square.
void BM_ReadLongTextWithoutDate(benchmark::State& state) {
  std::string text;
  while (text.size() < 2 * kDateReadLimit) text += "令和八年度 R1-2 26.3 1/x ";
  const CivilDate today{2026, 12, 18};
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) {
    benchmark::DoNotOptimize(ReadDate(text, today));
  }
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ReadLongTextWithoutDate)->Name("reader/4096-without-date");

}  // namespace
}  // namespace koyomaru::bench
