#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>

#include "app/menu_stamps.h"
#include "bench/allocation_counter.h"
#include "tests/app/doubles.h"

namespace koyomaru {
namespace {

// Answers at once with short texts, as the locale's era table does.
class HeiseiCalendar final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate&, std::string_view picture) override {
    return std::string(picture == "gg" ? "平成" : "10");
  }
};

// The menu refreshes twice a second for as long as the program runs: once its captions have
// held their stamps, a refresh of all eleven items takes no memory.
TEST(MenuStamps, AWarmedUpRefreshOfElevenItemsAllocatesNothing) {
  const std::array<std::string, MenuStamps::kItems> patterns = {
      "gggee/mm/dd(aaaa)",
      "yyyy/mm/dd",
      "ge/m/d(aaa)",
      "hh\"時\"nn\"分\"ss\"秒\"",
      "c",
      "dddddd",
      "tt",
      "h:mm AM/PM",
      "\"" + std::string(300, '-') + "\"",
      "h時m",
      "mmmm dddd yyyy",
  };
  FormatSettings settings;
  SystemLocale system;
  system.leadBytes = Cp932LeadBytes();
  system.primaryLanguage = kLangJapanese;
  HeiseiCalendar calendar;
  const FormatContext format{settings, system, calendar};
  testing::SettableClock clock;
  MenuStamps stamps;
  std::array<std::string, MenuStamps::kItems> captions;
  const auto refresh = [&] {
    for (std::size_t i = 0; i < patterns.size(); ++i) {
      stamps.Render(i, patterns[i], clock, format, captions[i]);
    }
  };
  refresh();
  clock.SetSecond(10);
  const std::uint64_t before = bench::AllocationCount();
  refresh();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(captions[1], "2024/05/06");
  EXPECT_EQ(captions[3], "07時08分10秒");
  EXPECT_EQ(captions[8].size(), kMaxStampBytes);
}

}  // namespace
}  // namespace koyomaru
