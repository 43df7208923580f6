/*
 * Checks how StampDay applies a day offset to a moment. Set parses the text and fixes the name and
 * error reported afterwards; Shift then moves the date with the calendar and fiscal start month it
 * is given, and returns nothing but an error text when it can't. Set therefore comes before Shift
 * in each test that moves a day.
 */
#include "days/stamp_day.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "calendar/civil_days.h"
#include "calendar/fiscal_year.h"
#include "calendar/moment.h"
#include "days/holiday_calendar.h"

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
  // 2026-12-18 is a Friday, so "+1b" passes the weekend to Monday 12/21. "+1m -1b" works from left
  // to right: first to Monday 2027-01-18, then one business day back to Friday 1/15.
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
    const std::optional<Moment> shifted =
        day.Shift(c.now, calendar, kDefaultFiscalYearStart, error);
    ASSERT_TRUE(shifted) << error;
    EXPECT_EQ(MillisecondsOf(*shifted), MillisecondsOf(c.expected));
  }
}

TEST(StampDay, ABadTextOrADayOutOfRangeIsAnErrorNeverToday) {
  const HolidayCalendar calendar;
  StampDay unknown;
  unknown.Set("+1q");
  // If unreadable text counted as today, a mistyped offset would silently give the current date.
  EXPECT_FALSE(unknown.IsToday());
  EXPECT_FALSE(unknown.Error().empty());
  std::string error;
  EXPECT_FALSE(
      unknown.Shift(At(2026, 12, 18, 0, 0, 0, 0), calendar, kDefaultFiscalYearStart, error));
  EXPECT_EQ(error, unknown.Error());

  StampDay pastTheEnd;
  pastTheEnd.Set("+1d");
  error.clear();
  // The text itself is valid and only the result, in year 10000, is out of range, so this error
  // arises in Shift and has to name the expression.
  EXPECT_FALSE(
      pastTheEnd.Shift(At(9999, 12, 31, 0, 0, 0, 0), calendar, kDefaultFiscalYearStart, error));
  EXPECT_NE(error.find("+1d"), std::string::npos) << error;
}

TEST(StampDay, FiscalStepsCountFromTheStartMonthGiven) {
  const HolidayCalendar calendar;
  StampDay day;
  day.Set("年度末");
  EXPECT_EQ(day.Name(), "年度末");
  const struct {
    int fiscalYearStart;
    Moment expected;
  } cases[] = {
      {4, At(2027, 3, 31, 17, 45, 0, 250)},
      {1, At(2026, 12, 31, 17, 45, 0, 250)},
      {10, At(2027, 9, 30, 17, 45, 0, 250)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fiscalYearStart);
    std::string error;
    const std::optional<Moment> shifted =
        day.Shift(At(2026, 10, 1, 17, 45, 0, 250), calendar, c.fiscalYearStart, error);
    ASSERT_TRUE(shifted) << error;
    EXPECT_EQ(MillisecondsOf(*shifted), MillisecondsOf(c.expected));
  }
}

TEST(StampDay, ParsesAgainOnlyWhenTheTextChanges) {
  StampDay day;
  // A new StampDay already holds the empty text, so this is no change.
  EXPECT_FALSE(day.Set(""));
  EXPECT_TRUE(day.Set("+1d"));
  EXPECT_FALSE(day.Set("+1d"));
  EXPECT_TRUE(day.Set("+1b"));
  EXPECT_TRUE(day.UsesCalendar());
  EXPECT_TRUE(day.Set(""));
  EXPECT_TRUE(day.IsToday());
  EXPECT_TRUE(day.Name().empty());
}

}  // namespace
}  // namespace koyomaru
