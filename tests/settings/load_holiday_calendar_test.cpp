/*
 * Checks that LoadHolidayCalendar builds one calendar from a CSV file and a list of closed days,
 * and turns input it cannot use into findings while the calendar still answers. Each test works in
 * its own TestFolder, whose root is where the CSV name is looked up.
 */
#include "settings/load_holiday_calendar.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "calendar/civil_days.h"
#include "test_folder.h"

namespace koyomaru {
namespace {

TEST(LoadHolidayCalendar, ReadsTheFileBesideTheSettingsAndSaysWhatItCannotUse) {
  testing::TestFolder folder;
  testing::WriteBytes(
      folder.Path("holidays.csv"),
      "国民の祝日・休日月日,国民の祝日・休日名称\r\n2026/1/1,元日\r\n2026/6/1,試験の日\r\n");
  testing::WriteBytes(folder.Path("broken.csv"), "2026/1/1,元日\r\nthe first of June\r\n");
  const std::int64_t june1 = DayNumberOf(CivilDate{2026, 6, 1});
  const std::int64_t august14 = DayNumberOf(CivilDate{2026, 8, 14});

  const LoadedHolidayCalendar good =
      LoadHolidayCalendar({"holidays.csv", "2026-08-14 夏休み"}, folder.Root());
  // The CSV's heading row holds no date, yet it must not be reported.
  EXPECT_TRUE(good.findings.empty());
  EXPECT_EQ(good.calendar.NameOf(june1), "試験の日");
  EXPECT_EQ(good.calendar.NameOf(august14), "夏休み");

  struct Case {
    HolidaySettings settings;
    const char* finding;
  };
  const Case cases[] = {
      {{"missing.csv", ""}, "が見つかりません"},
      {{"broken.csv", ""}, "2行目"},
      {{"", "12/32"}, "12/32"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.finding);
    const LoadedHolidayCalendar loaded = LoadHolidayCalendar(c.settings, folder.Root());
    // ASSERT, since the next line indexes findings[0].
    ASSERT_EQ(loaded.findings.size(), 1u);
    EXPECT_NE(loaded.findings[0].find(c.finding), std::string::npos) << loaded.findings[0];
    // What could not be used leaves the law's calendar.
    EXPECT_FALSE(loaded.calendar.IsClosed(june1));
    // The second Monday of January 2026, which neither setting supplies.
    EXPECT_EQ(loaded.calendar.NameOf(DayNumberOf(CivilDate{2026, 1, 12})), "成人の日");
  }
}

TEST(LoadHolidayCalendar, AnUnreadableClosedDayIsNamedAndTheOthersKept) {
  testing::TestFolder folder;
  const LoadedHolidayCalendar loaded = LoadHolidayCalendar({"", "12/29-1/3, 13/40"}, folder.Root());
  ASSERT_EQ(loaded.findings.size(), 1u);
  EXPECT_NE(loaded.findings[0].find("「13/40」"), std::string::npos) << loaded.findings[0];
  // Equal also when both searches find nothing. If 12/29 does appear, its first mention must begin
  // the last "12/29-1/3、".
  EXPECT_EQ(loaded.findings[0].find("12/29"), loaded.findings[0].rfind("12/29-1/3、"));
  for (const int day : {29, 30, 31}) {
    EXPECT_TRUE(loaded.calendar.IsClosed(DayNumberOf(CivilDate{2026, 12, day}))) << day;
  }
  // The range has no year and runs over New Year, so it closes 29 December 2026 through 3 January
  // 2027.
  EXPECT_TRUE(loaded.calendar.IsClosed(DayNumberOf(CivilDate{2027, 1, 3})));
}

}  // namespace
}  // namespace koyomaru
