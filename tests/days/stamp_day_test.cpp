#include "days/stamp_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "days/holiday_calendar.h"
#include "days/load_holiday_calendar.h"
#include "formatting/civil_days.h"
#include "test_folder.h"

namespace koyomaru {
namespace {

Moment At(int year, int month, int day, int hour, int minute, int second, int millisecond) {
  return EncodeMoment(ClockReading{{year, month, day}, {hour, minute, second, millisecond}});
}

TEST(StampDay, MovesTheDateAndKeepsTheTimeToTheMillisecond) {
  const HolidayCalendar calendar;
  struct Case {
    const char* offset;
    Moment now;
    Moment expected;
    const char* name;
  };
  const Case cases[] = {
      {"", At(2026, 12, 18, 9, 30, 0, 0), At(2026, 12, 18, 9, 30, 0, 0), ""},
      {"  ", At(2026, 12, 18, 9, 30, 0, 0), At(2026, 12, 18, 9, 30, 0, 0), ""},
      {"明日", At(2026, 12, 18, 23, 59, 59, 999), At(2026, 12, 19, 23, 59, 59, 999), "明日"},
      {"+1b", At(2026, 12, 18, 0, 0, 0, 1), At(2026, 12, 21, 0, 0, 0, 1), "翌営業日"},
      {"eom -0b", At(2027, 1, 5, 12, 0, 0, 0), At(2027, 1, 29, 12, 0, 0, 0), "月末営業日"},
      {"+1m -1b", At(2026, 12, 18, 8, 0, 0, 0), At(2027, 1, 15, 8, 0, 0, 0), "+1m -1b"},
      // Before 1899-12-30 a moment is negative while its time of day still counts forward.
      {"-1d", At(1899, 12, 30, 6, 0, 0, 0), At(1899, 12, 29, 6, 0, 0, 0), "昨日"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.offset);
    StampDay day;
    day.Set(c.offset);
    EXPECT_TRUE(day.Error().empty()) << day.Error();
    EXPECT_EQ(day.Name(), c.name);
    std::string error;
    const std::optional<Moment> shifted = day.Shift(c.now, calendar, error);
    ASSERT_TRUE(shifted) << error;
    EXPECT_EQ(MillisecondsOf(*shifted), MillisecondsOf(c.expected));
  }
}

TEST(StampDay, ABadTextOrADayOutOfRangeIsAnErrorNeverToday) {
  const HolidayCalendar calendar;
  StampDay unknown;
  unknown.Set("+1q");
  EXPECT_FALSE(unknown.IsToday());
  EXPECT_FALSE(unknown.Error().empty());
  std::string error;
  EXPECT_FALSE(unknown.Shift(At(2026, 12, 18, 0, 0, 0, 0), calendar, error));
  EXPECT_EQ(error, unknown.Error());

  StampDay pastTheEnd;
  pastTheEnd.Set("+1d");
  error.clear();
  EXPECT_FALSE(pastTheEnd.Shift(At(9999, 12, 31, 0, 0, 0, 0), calendar, error));
  EXPECT_NE(error.find("+1d"), std::string::npos) << error;
}

TEST(StampDay, ParsesAgainOnlyWhenTheTextChanges) {
  StampDay day;
  EXPECT_FALSE(day.Set(""));
  EXPECT_TRUE(day.Set("+1d"));
  EXPECT_FALSE(day.Set("+1d"));
  EXPECT_TRUE(day.Set("+1b"));
  EXPECT_TRUE(day.UsesCalendar());
  EXPECT_TRUE(day.Set(""));
  EXPECT_TRUE(day.IsToday());
  EXPECT_TRUE(day.Name().empty());
}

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
    ASSERT_EQ(loaded.findings.size(), 1u);
    EXPECT_NE(loaded.findings[0].find(c.finding), std::string::npos) << loaded.findings[0];
    // What could not be used leaves the law's calendar.
    EXPECT_FALSE(loaded.calendar.IsClosed(june1));
    EXPECT_EQ(loaded.calendar.NameOf(DayNumberOf(CivilDate{2026, 1, 12})), "成人の日");
  }
}

}  // namespace
}  // namespace koyomaru
