#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/allocation_counter.h"
#include "settings/ini_profile_store.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"

namespace koyomaru::bench {
namespace {

// A settings file with ten sub patterns; `bulkBytes` of other keys lie between the main
// section and the menu sections, so every menu section is found only past them.
std::string SettingsText(std::size_t bulkBytes) {
  std::string text = "[Main]\r\nMain=gggee/mm/dd(aaa)\r\nSMenuNum=10\r\n[Log]\r\n";
  char line[96];
  for (std::size_t n = 0; text.size() < bulkBytes; ++n) {
    std::snprintf(line, sizeof line, "entry%07zu=yyyy/mm/dd hh:nn:ss noted by hand\r\n", n);
    text += line;
  }
  for (int n = 1; n <= 10; ++n) {
    text += "[Menu" + std::to_string(n) + "]\r\nName=h\"時\"n\"分\" " + std::to_string(n) + "\r\n";
  }
  return text;
}

// The file in a folder of its own, last changed an hour ago as a file edited long before the
// menu opens would be.
class SettingsOnDisk {
 public:
  explicit SettingsOnDisk(std::size_t bulkBytes) {
    char folder[] = "/tmp/koyomaru-bench.XXXXXX";
    folder_ = ::mkdtemp(folder) ? folder : "/tmp";
    path_ = folder_ + "/koyomaru.ini";
    std::ofstream(path_, std::ios::binary) << SettingsText(bulkBytes);
    const timespec times[2] = {{0, UTIME_OMIT}, {::time(nullptr) - 3600, 0}};
    ::utimensat(AT_FDCWD, path_.c_str(), times, 0);
  }
  ~SettingsOnDisk() {
    ::unlink(path_.c_str());
    ::rmdir(folder_.c_str());
  }
  const std::string& Path() const { return path_; }

 private:
  std::string folder_;
  std::string path_;
};

// The twelve reads of a refresh of the stamp menu, with a store as koyomaru-stamp makes one.
void Refresh(const std::string& path) {
  IniProfileStore store;
  const SettingsFile settings(store, path);
  benchmark::DoNotOptimize(settings.ReadString("Main", "Main", "yyyy/mm/dd"));
  const std::int32_t count = settings.ReadInteger("Main", "SMenuNum", 0);
  for (std::int32_t n = 1; n <= count && n <= 10; ++n) {
    benchmark::DoNotOptimize(settings.ReadString("Menu" + std::to_string(n), "Name", "yyyy/mm/dd"));
  }
}

void BM_RefreshOfSettingsFile(benchmark::State& state) {
  const SettingsOnDisk file(static_cast<std::size_t>(state.range(0)));
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) Refresh(file.Path());
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}
// An ordinary file, and one of 50 MB.
BENCHMARK(BM_RefreshOfSettingsFile)->Arg(0)->Arg(50'000'000)->Unit(benchmark::kMillisecond);

// The same reads as the menu's refresh makes them, each item's pattern and offset: the store and
// the settings file kept for the program's life, each item read into the one kept from the
// refresh before, the file unchanged since the last refresh.
void BM_MenuRefreshOfSettingsFile(benchmark::State& state) {
  const SettingsOnDisk file(static_cast<std::size_t>(state.range(0)));
  IniProfileStore store;
  const SettingsFile settings(store, file.Path());
  StampItem item;
  const auto refresh = [&] {
    ReadMainItemInto(settings, item);
    benchmark::DoNotOptimize(item);
    const int count = ReadSubCount(settings);
    for (int n = 1; n <= count; ++n) {
      ReadSubItemInto(settings, n, item);
      benchmark::DoNotOptimize(item);
    }
  };
  refresh();
  const std::uint64_t before = AllocationCount();
  for (auto _ : state) refresh();
  state.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - before) /
                                                static_cast<double>(state.iterations()));
}
BENCHMARK(BM_MenuRefreshOfSettingsFile)->Arg(0)->Arg(50'000'000)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace koyomaru::bench
