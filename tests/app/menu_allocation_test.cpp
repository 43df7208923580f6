#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "app/menu_stamps.h"
#include "bench/allocation_counter.h"
#include "tests/app/doubles.h"
#include "tests/app/main_form_fixture.h"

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
  std::vector<StampItem> items;
  for (const std::string& pattern : patterns) items.push_back({pattern});
  const auto refresh = [&] {
    for (std::size_t i = 0; i < items.size(); ++i) stamps.Render(i, items[i], clock, format);
  };
  refresh();
  clock.SetSecond(10);
  const std::uint64_t before = bench::AllocationCount();
  refresh();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(stamps.Stamp(1), "2024/05/06");
  EXPECT_EQ(stamps.Stamp(3), "07時08分10秒");
  EXPECT_EQ(stamps.Stamp(8).size(), kMaxStampBytes);
}

using MenuRefresh = testing::MainFormFixture;

// The same as the timer runs it: the settings read, the eleven stamps rendered and shown in the
// menu's captions.
TEST_F(MenuRefresh, AWarmedUpTickOfTheMainFormAllocatesNothing) {
  profiles.Set("Main", "Main", "yyyy\"年\"mm\"月\"dd\"日\" hh:nn:ss");
  profiles.Set("Main", "SMenuNum", "10");
  for (int n = 1; n <= kMaxSubPatterns; ++n) {
    profiles.Set("Menu" + std::to_string(n), "Name",
                 "\"" + std::string(20 * n, '-') + "\" hh:nn:ss");
  }
  timers.Tick();
  clock.SetSecond(10);
  const std::uint64_t before = bench::AllocationCount();
  timers.Tick();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(form->M_Main->caption, "2024年05月06日 07:08:10");
  EXPECT_EQ(form->M_Sub[9]->caption, std::string(200, '-') + " 07:08:10");
  EXPECT_TRUE(form->M_Sub[9]->visible);
}

// Items of other days too, business days among them: their offsets parse once, the calendar's
// year is worked out once, and the names sit in the captions' kept room.
TEST_F(MenuRefresh, AWarmedUpTickWithItemsOfOtherDaysAllocatesNothing) {
  profiles.Set("Main", "Main", "gggee/mm/dd");
  profiles.Set("Main", "SMenuNum", "10");
  profiles.Set("Holidays", "Closed", "12/29-1/3 年末年始");
  const char* const offsets[] = {"+1b", "-1b", "+1d", "eom", "+1w mon", "", "x", "", "", ""};
  for (int n = 1; n <= kMaxSubPatterns; ++n) {
    profiles.Set("Menu" + std::to_string(n), "Name", "yyyy/mm/dd hh:nn:ss");
    profiles.Set("Menu" + std::to_string(n), "Offset", offsets[n - 1]);
  }
  timers.Tick();
  clock.SetSecond(10);
  const std::uint64_t before = bench::AllocationCount();
  timers.Tick();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/07 07:08:10");
  EXPECT_EQ(form->M_Sub[0]->shortcutText, "翌営業日");
  EXPECT_EQ(form->M_Sub[1]->caption, "2024/05/02 07:08:10");
  EXPECT_FALSE(form->M_Sub[6]->enabled) << "a broken offset's error is kept room too";
}

// Items in document styles: kanji, 大字 and full-width digits, a fiscal year from October and a
// fiscal day step, each rendered in its own style from the keys read at every tick.
TEST_F(MenuRefresh, AWarmedUpTickWithStyledItemsAllocatesNothing) {
  profiles.Set("Main", "Main", "yyyy\"年\"m\"月\"d\"日\"");
  profiles.Set("Main", "Digits", "kanji");
  profiles.Set("Main", "SMenuNum", "4");
  profiles.Set("Calendar", "FiscalYearStart", "10");
  profiles.Set("Menu1", "Name", "m\"月\"d\"日\"");
  profiles.Set("Menu1", "Digits", "daiji");
  profiles.Set("Menu2", "Name", "yyyy/mm/dd hh:nn");
  profiles.Set("Menu2", "Digits", "full");
  profiles.Set("Menu3", "Name", "yyyy\"年度\" mm/dd");
  profiles.Set("Menu3", "FiscalYear", "1");
  profiles.Set("Menu4", "Name", "yyyy/mm/dd");
  profiles.Set("Menu4", "Offset", "eofy");
  timers.Tick();
  clock.SetSecond(10);
  const std::uint64_t before = bench::AllocationCount();
  timers.Tick();
  EXPECT_EQ(bench::AllocationCount() - before, 0u);
  EXPECT_EQ(form->M_Main->caption, "二〇二四年五月六日");
  EXPECT_EQ(form->M_Sub[0]->caption, "五月六日");
  EXPECT_EQ(form->M_Sub[1]->caption, "２０２４/０５/０６ ０７:０８");
  EXPECT_EQ(form->M_Sub[2]->caption, "2023年度 05/06");
  EXPECT_EQ(form->M_Sub[3]->caption, "2024/09/30");
  EXPECT_EQ(form->M_Sub[3]->shortcutText, "年度末");
}

}  // namespace
}  // namespace koyomaru
