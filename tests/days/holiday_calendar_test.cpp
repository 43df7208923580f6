/*
 * Checks how HolidayCalendar joins weekends, public holidays and the user's own closed days.
 * CalendarOf builds a calendar from the text of a holiday file and the text of the own days, and
 * the tests ask it for closed days, names, a year's list and certainty. Where sources meet on one
 * day, the public name comes before the user's, and the user's before that of the weekend.
 */
#include "days/holiday_calendar.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_days.h"

namespace koyomaru {
namespace {

std::int64_t Day(int year, int month, int day) { return DayNumberOf(CivilDate{year, month, day}); }

HolidayCalendar CalendarOf(const char* file, const char* own) {
  ParsedHolidayFile parsedFile = ParseHolidayFile(file);
  ParsedOwnClosedDays parsedOwn = ParseOwnClosedDays(own);
  // ASSERT cannot be used in a function that returns a value, so a failed parse is reported and
  // the calendar is still built, with an empty HolidayFile in place of the missing one.
  EXPECT_TRUE(parsedFile.file) << parsedFile.error;
  EXPECT_EQ(parsedOwn.error, "");
  return HolidayCalendar(parsedFile.file.value_or(HolidayFile()), std::move(parsedOwn.days));
}

TEST(HolidayCalendar, NamesEveryClosedDayAndNoOpenOne) {
  // A range without a year comes back every year, a date with one closes a single day: 7 May is
  // closed in 2026 and open in 2027.
  const HolidayCalendar calendar = CalendarOf("", "12/29-1/3 年末年始,2026-05-07 創立記念日");
  struct Case {
    CivilDate date;
    bool closed;
    const char* name;
  };
  const Case cases[] = {
      {{2026, 1, 1}, true, "元日"},  // the public name wins over the user's
      {{2026, 1, 2}, true, "年末年始"},
      {{2026, 1, 3}, true, "年末年始"},  // a Saturday the user closes anyway
      {{2026, 1, 4}, true, "日曜日"},
      {{2026, 1, 5}, false, ""},
      {{2026, 1, 10}, true, "土曜日"},
      {{2026, 5, 6}, true, "振替休日"},
      {{2026, 5, 7}, true, "創立記念日"},
      {{2027, 5, 7}, false, ""},
      {{2026, 9, 22}, true, "国民の休日"},
      {{2026, 12, 28}, false, ""},
      {{2026, 12, 29}, true, "年末年始"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.month) + "/" + std::to_string(c.date.day));
    EXPECT_EQ(calendar.IsClosed(DayNumberOf(c.date)), c.closed);
    EXPECT_EQ(calendar.NameOf(DayNumberOf(c.date)), c.name);
  }
  // Days just outside the years 1 to 9999 are answered as open, not refused.
  EXPECT_FALSE(calendar.IsClosed(Day(1, 1, 1) - 1));
  EXPECT_FALSE(calendar.IsClosed(Day(9999, 12, 31) + 1));
}

TEST(HolidayCalendar, ListsAYearsHolidaysAndOwnDaysInDateOrder) {
  const HolidayCalendar calendar = CalendarOf("", "5/1 メーデー,5/5 重複");
  const std::vector<Holiday>& may = calendar.HolidaysOf(2025);
  std::vector<std::string> listed;
  for (const Holiday& holiday : may) {
    const CivilDate date = CivilDateOf(holiday.day);
    if (date.month == 4 || date.month == 5) {
      listed.push_back(std::to_string(date.month) + "/" + std::to_string(date.day) + " " +
                       holiday.name + (holiday.own ? " (own)" : ""));
    }
  }
  // 5 May is listed once, under its public name and without the own mark.
  EXPECT_EQ(listed,
            (std::vector<std::string>{"4/29 昭和の日", "5/1 メーデー (own)", "5/3 憲法記念日",
                                      "5/4 みどりの日", "5/5 こどもの日", "5/6 振替休日"}));
  EXPECT_EQ(HolidayCalendar().HolidaysOf(2025).size(), 19u);  // 16 named days, 3 substitutes
}

TEST(HolidayCalendar, TheFileReplacesTheComputedHolidaysOfTheYearsItCovers) {
  // A year whose law changed after the program was built: the file knows, the formula not.
  const HolidayCalendar calendar = CalendarOf(
      "国民の祝日・休日月日,国民の祝日・休日名称\r\n2030/1/1,元日\r\n2030/6/3,臨時の祝日\r\n", "");
  EXPECT_EQ(calendar.NameOf(Day(2030, 6, 3)), "臨時の祝日");
  EXPECT_FALSE(calendar.IsClosed(Day(2030, 1, 14)));  // 成人の日 is not in the file
  // The file's two rows are the whole list; nothing computed is mixed into a covered year.
  EXPECT_EQ(calendar.HolidaysOf(2030).size(), 2u);
  EXPECT_EQ(calendar.NameOf(Day(2031, 1, 13)), "成人の日");  // computed beyond the file

  // Without rows for the year, 1970 is certain but 1969 and 2100 are not. One row for 2100 makes
  // that year certain.
  EXPECT_TRUE(calendar.IsCertain(2030));
  EXPECT_TRUE(calendar.IsCertain(1970));
  EXPECT_FALSE(calendar.IsCertain(1969));
  EXPECT_FALSE(calendar.IsCertain(2100));
  EXPECT_TRUE(CalendarOf("2100/1/1,元日\n", "").IsCertain(2100));
}

}  // namespace
}  // namespace koyomaru
