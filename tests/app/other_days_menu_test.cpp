#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

#include "app/menu_stamps.h"
#include "tests/app/main_form_fixture.h"

namespace koyomaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The fixture's clock reads Monday 2024-05-06 07:08:09, itself a 振替休日: 5/3 to 5/6 are
// closed, so the business days around it lie on 5/2 and 5/7.
class OtherDaysMenu : public testing::MainFormFixture {
 protected:
  void Sub(int n, const std::string& pattern, const std::string& offset) {
    profiles.Set("Menu" + std::to_string(n), "Name", pattern);
    profiles.Set("Menu" + std::to_string(n), "Offset", offset);
  }
  TMenuItem& Item(int n) { return n == 0 ? *form->M_Main : *form->M_Sub[n - 1]; }
  void Choose(const std::string& name) {
    presenter.choose = name;
    form->PM_Right->Popup(0, 0);
    presenter.RunPosted();
  }
};

TEST_F(OtherDaysMenu, AnItemShowsTheStampOfItsDayWithTheNameBesideItAndCopiesOnlyTheStamp) {
  struct Case {
    const char* offset;
    const char* stamp;
    const char* name;
  };
  const Case cases[] = {
      {"+1d", "2024/05/07 07:08:09", "明日"},          {"+1b", "2024/05/07 07:08:09", "翌営業日"},
      {"-1b", "2024/05/02 07:08:09", "前営業日"},  // back over 振替休日, the weekend and 憲法記念日
      {"+1w mon", "2024/05/13 07:08:09", "来週月曜"},  {"eom", "2024/05/31 07:08:09", "今月末"},
      {"+3b", "2024/05/09 07:08:09", "3営業日後"},     {"-1m eom", "2024/04/30 07:08:09", "先月末"},
      {"-2w >fri", "2024/04/26 07:08:09", "-2w >fri"},  // no Japanese name: the expression
  };
  profiles.Set("Main", "Main", "yyyy/mm/dd");
  profiles.Set("Main", "SMenuNum", std::to_string(std::size(cases)));
  for (int n = 1; const Case& c : cases) Sub(n++, "yyyy/mm/dd hh:nn:ss", c.offset);
  form->R1Click(nullptr);

  EXPECT_EQ(form->M_Main->caption, "2024/05/06");
  EXPECT_EQ(form->M_Main->shortcutText, "");
  for (int n = 1; const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    EXPECT_EQ(Item(n).caption, c.stamp);
    EXPECT_EQ(Item(n).shortcutText, c.name);
    EXPECT_TRUE(Item(n).enabled);
    EXPECT_TRUE(Item(n).visible);
    clipboard.copies.clear();
    Choose("M_" + std::to_string(n));
    EXPECT_THAT(clipboard.copies, ElementsAre(c.stamp));
    ++n;
  }
  EXPECT_EQ(notice.beeps, 0);
}

TEST_F(OtherDaysMenu, TheDoubleClickAndTheHotkeyCopyTheStampOfTheItemsDay) {
  profiles.Set("Main", "Main", "yyyy/mm/dd(aaa)");
  profiles.Set("Main", "Offset", "+1d");
  profiles.Set("Main", "SMenuNum", "2");
  Sub(1, "yyyy/mm/dd", "");
  Sub(2, "yy/m/d", "+1b");
  profiles.Set("Hotkey", "Key", "Ctrl+Alt+D");
  profiles.Set("Hotkey", "Stamp", "2");
  form = MakeForm();
  form->TrayIcon1DblClick(nullptr);
  form->StampHotkeyPress(hotkeys.SoleId());
  profiles.Set("Hotkey", "Stamp", "0");
  form->StampHotkeyPress(hotkeys.SoleId());
  EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/07(Tue)", "24/5/7", "2024/05/07(Tue)"));
  EXPECT_EQ(form->M_Main->shortcutText, "明日");
  EXPECT_TRUE(form->M_Main->isDefault);
}

// An offset the file holds but that names no day, or a day past 9999-12-31, must never pass
// for today: the item says why, cannot be chosen, and nothing reaches the clipboard.
TEST_F(OtherDaysMenu, AnItemWhoseDayCannotBeWorkedOutShowsWhyAndCopiesNothing) {
  struct Case {
    const char* offset;
    const char* error;
    const char* name;
  };
  const Case cases[] = {
      {"+1x",
       "「+1x」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 "
       "などと書きます）",
       ""},
      {"+9998y", "「+9998y」で日付が 0001/01/01～9999/12/31 の外に出ます", "9998年後"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    profiles.values.clear();
    profiles.Set("Main", "SMenuNum", "1");
    profiles.Set("Hotkey", "Key", "Ctrl+Alt+D");
    profiles.Set("Hotkey", "Paste", "1");
    profiles.Set("Hotkey", "Stamp", "1");
    Sub(1, "yyyy/mm/dd", c.offset);
    clipboard.copies.clear();
    keyboard.pastesAfterCopies.clear();
    notice = {};
    form = MakeForm();
    EXPECT_EQ(form->M_Sub[0]->caption, c.error);
    EXPECT_EQ(form->M_Sub[0]->shortcutText, c.name);
    EXPECT_FALSE(form->M_Sub[0]->enabled);
    EXPECT_TRUE(form->M_Sub[0]->visible);
    EXPECT_TRUE(form->M_Main->enabled);

    Choose("M_1");
    form->StampHotkeyPress(hotkeys.SoleId());
    EXPECT_THAT(clipboard.copies, IsEmpty());
    EXPECT_THAT(keyboard.pastesAfterCopies, IsEmpty()) << "nothing typed from an old clipboard";
    EXPECT_EQ(notice.beeps, 2);
    ASSERT_EQ(notice.shown.size(), 2u);
    EXPECT_EQ(notice.shown[1].second,
              std::string("日付を求められないため、コピーしませんでした。") + c.error);

    // Mended in the file, the item is an ordinary one again.
    Sub(1, "yyyy/mm/dd", "+1d");
    form->R1Click(nullptr);
    EXPECT_TRUE(form->M_Sub[0]->enabled);
    form->StampHotkeyPress(hotkeys.SoleId());
    EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/07"));
  }
}

TEST_F(OtherDaysMenu, AFileWithoutOffsetsShowsTheMenuItShowedBefore) {
  const auto captions = [&] {
    std::vector<std::string> shown;
    for (int n = 0; n <= 3; ++n) {
      shown.push_back(Item(n).caption + "|" + Item(n).shortcutText + "|" +
                      (Item(n).enabled ? "on" : "off") + "|" + (Item(n).visible ? "shown" : ""));
    }
    return shown;
  };
  profiles.Set("Main", "Main", "\"&\"yyyy");
  profiles.Set("Main", "SMenuNum", "2");
  profiles.Set("Menu1", "Name", "\"-\"");
  profiles.Set("Menu2", "Name", "hh:nn");
  form->R1Click(nullptr);
  const auto plain = captions();
  EXPECT_THAT(plain, ElementsAre("&2024||on|shown", "-||on|shown", "07:08||on|shown", "||on|"));

  // Empty or blank keys read as no key.
  profiles.Set("Main", "Offset", "");
  profiles.Set("Menu1", "Offset", "  ");
  form->R1Click(nullptr);
  EXPECT_EQ(captions(), plain);
}

TEST_F(OtherDaysMenu, AHoldOffFreezesTheStampsOfOtherDaysAsItFreezesTodays) {
  profiles.Set("Main", "SMenuNum", "1");
  Sub(1, "yyyy/mm/dd", "+1b");
  timers.Tick();
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/07");
  form->PM_Right->Popup(0, 0);
  clock.reading.date = {2024, 5, 7};  // midnight passes with the menu open
  timers.Tick();
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/07") << "held";
  Choose("M_1");
  EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/07")) << "what was shown";
  for (int i = 0; i < kHoldOffTicks + 1; ++i) timers.Tick();
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/08");
}

// Days are counted over the calendar the settings' [Holidays] describe.
TEST_F(OtherDaysMenu, BusinessDaysStepOverTheFilesOwnClosedDays) {
  struct Case {
    CivilDate today;
    const char* closed;
    const char* offset;
    const char* want;
  };
  const Case cases[] = {
      {{2024, 5, 6}, "", "+1b", "2024/05/07"},
      {{2024, 5, 6}, "5/7-5/8 社休", "+1b", "2024/05/09"},
      {{2024, 5, 6}, "2024-05-07", "+1b", "2024/05/08"},
      {{2024, 12, 27}, "", "+1b", "2024/12/30"},
      {{2024, 12, 27}, "12/29-1/3 年末年始", "+1b", "2025/01/06"},  // 1/4 and 1/5 a weekend
      {{2025, 1, 6}, "12/29-1/3 年末年始", "-1b", "2024/12/27"},
      {{2024, 12, 27}, "12/29-1/3 年末年始", "+2d", "2024/12/29"},  // days ignore the calendar
  };
  profiles.Set("Main", "SMenuNum", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.closed) + " " + c.offset);
    clock.reading.date = c.today;
    profiles.Set("Holidays", "Closed", c.closed);
    Sub(1, "yyyy/mm/dd", c.offset);
    form->R1Click(nullptr);
    EXPECT_EQ(form->M_Sub[0]->caption, c.want);
  }
}

// [Holidays] costs reads, and the calendar is worked out anew, only when needed: a file whose
// items step over no closed day reads what it read before, and an unchanged [Holidays] keeps
// the calendar made from it (a holidays file changed on disk is read again once the settings
// change).
TEST_F(OtherDaysMenu, HolidaysAreReadOnlyForBusinessDaysAndTheCalendarMadeAgainOnlyWhenTheyChange) {
  const std::filesystem::path file =
      std::filesystem::path(::testing::TempDir()) / "other_days_menu_holidays.csv";
  const auto writeHolidays = [&](std::string_view rows) {
    std::ofstream(file, std::ios::binary) << "国民の祝日・休日月日,国民の祝日・休日名称\r\n"
                                          << rows;
  };
  const auto readsOfARefresh = [&] {
    const int before = profiles.reads;
    form->R1Click(nullptr);
    return profiles.reads - before;
  };
  profiles.Set("Main", "SMenuNum", "1");
  Sub(1, "yyyy/mm/dd", "");
  const int plain = readsOfARefresh();
  Sub(1, "yyyy/mm/dd", "+1d");
  EXPECT_EQ(readsOfARefresh(), plain);
  Sub(1, "yyyy/mm/dd", "+1b");
  EXPECT_EQ(readsOfARefresh(), plain + 2) << "File and Closed";
  profiles.Set("Main", "Offset", "-1b");
  EXPECT_EQ(readsOfARefresh(), plain + 2) << "[Holidays] once for two items";
  profiles.values.erase({"Main", "Offset"});

  // The file's list replaces the law's days for 2024: 5/7 is its only holiday.
  writeHolidays("2024/5/7,休日\r\n");
  profiles.Set("Holidays", "File", file.string());
  form->R1Click(nullptr);
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/08");
  writeHolidays("2024/5/8,休日\r\n");
  form->R1Click(nullptr);
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/08") << "the settings did not change";
  profiles.Set("Holidays", "Closed", "12/31");
  form->R1Click(nullptr);
  EXPECT_EQ(form->M_Sub[0]->caption, "2024/05/07") << "made again from the file as it is now";
  std::filesystem::remove(file);
}

// The Japanese calendar around the change of era: 令和 from 2019-05-01. Its answers hold for
// the day, so a kept pattern keeps them, keyed by the day it renders.
class EraCalendar final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    const bool reiwa = date.year > 2019 || (date.year == 2019 && date.month >= 5);
    if (picture == "gg") return std::string(reiwa ? "令和" : "平成");
    return std::string(reiwa ? "01" : "31");
  }
  std::optional<std::uint64_t> AnswersKey() override { return 1; }
};

TEST(OtherDaysStamps, TheEraAndTheKeptDayAreThoseOfTheDayRendered) {
  FormatSettings settings;
  SystemLocale system;
  EraCalendar eras;
  const FormatContext format{settings, system, eras};
  testing::SettableClock clock;
  clock.reading = {{2019, 4, 30}, {23, 59, 59, 0}};
  const char* const pattern = "gggee/mm/dd hh:nn";
  MenuStamps stamps;
  stamps.Render(0, {pattern, ""}, clock, format);
  stamps.Render(1, {pattern, "+1d"}, clock, format);
  EXPECT_EQ(stamps.Stamp(0), "平成31/04/30 23:59");
  EXPECT_EQ(stamps.Stamp(1), "令和01/05/01 23:59");
  EXPECT_EQ(stamps.Item(1).dayName, "明日");

  // One item whose offset changes at the same moment: its kept day and era answers were of
  // another day, and must not be taken for this one's.
  stamps.Render(0, {pattern, "+1d"}, clock, format);
  EXPECT_EQ(stamps.Stamp(0), "令和01/05/01 23:59");
  stamps.Render(1, {pattern, ""}, clock, format);
  EXPECT_EQ(stamps.Stamp(1), "平成31/04/30 23:59");
  EXPECT_EQ(stamps.Item(1).dayName, "");
  clock.reading = {{2019, 5, 1}, {0, 0, 1, 0}};
  stamps.Render(0, {pattern, "-1d"}, clock, format);
  EXPECT_EQ(stamps.Stamp(0), "平成31/04/30 00:00");
}

}  // namespace
}  // namespace koyomaru
