/*
 * Pins the holidays that LawHolidaysOf computes, by date and name, in tables of cases from the
 * years in which a rule changed. Each row goes through ExpectNames to LawNameOf, which builds the
 * list of that year and searches it by day number, so a row can also state that a date is a
 * working day. The last test leaves the names aside and checks the form of the list, the range of
 * the equinox days and the limits of IsCertainLawYear.
 */
#include "days/law_holidays.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_days.h"

namespace koyomaru {
namespace {

// The day's name in the year's list, or "" when it is no holiday.
std::string LawNameOf(const CivilDate& date) {
  const std::int64_t day = DayNumberOf(date);
  for (const Holiday& holiday : LawHolidaysOf(date.year)) {
    if (holiday.day == day) return holiday.name;
  }
  return "";
}

struct Case {
  CivilDate date;
  const char* name;  // "" for a working day
  const char* why;
};

// The date and the reason go into the trace because the comparison by itself prints just the two
// names.
void ExpectNames(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                 std::to_string(c.date.day) + ": " + c.why);
    EXPECT_EQ(LawNameOf(c.date), c.name);
  }
}

// Truncation and floor differ only below zero, and then by one, which is the one day between 3/21
// and 3/22 in the row of 1977.
TEST(LawHolidays, EquinoxesAsTheObservatoryAnnouncedThem) {
  ExpectNames({
      {{2025, 3, 20}, "春分の日", "announced"},
      {{2025, 9, 23}, "秋分の日", "announced"},
      {{2026, 3, 20}, "春分の日", "announced"},
      {{2026, 9, 23}, "秋分の日", "announced"},
      {{2027, 3, 21}, "春分の日", "announced"},
      {{2027, 9, 23}, "秋分の日", "announced"},
      {{1977, 3, 21}, "春分の日", "the 1970s term truncates; the floor would give 3/22"},
      {{1978, 9, 23}, "秋分の日", "the 1970s term truncates; the floor would give 9/24"},
      {{1979, 9, 24}, "秋分の日", "the last 9/24 of the century"},
      {{2092, 3, 19}, "春分の日", "the first 3/19 of the formula"},
  });
}

// The single day 2019-05-01 has effects on its neighbours: with 4/29 and 5/3 already holidays, it
// leaves both 4/30 and 5/2 between two holidays. Dates vacated by a move have rows of their own,
// since a calendar that kept the old day beside the new one would pass the others.
TEST(LawHolidays, TheDaysOfTheEraChangeAndTheOlympics) {
  ExpectNames({
      {{2019, 4, 30}, "国民の休日", "between 昭和の日 and the enthronement"},
      {{2019, 5, 1}, "天皇の即位の日", "by its own law"},
      {{2019, 5, 2}, "国民の休日", "between the enthronement and 憲法記念日"},
      {{2019, 5, 6}, "振替休日", "こどもの日 on a Sunday"},
      {{2019, 10, 22}, "即位礼正殿の儀", "by its own law"},
      {{2019, 12, 23}, "", "no emperor's birthday in 2019"},
      {{2019, 2, 23}, "", "no emperor's birthday in 2019"},
      {{2020, 2, 24}, "振替休日", "the new 天皇誕生日 on a Sunday"},
      {{2020, 7, 20}, "", "海の日 moved"},
      {{2020, 7, 23}, "海の日", "moved for the Olympics"},
      {{2020, 7, 24}, "スポーツの日", "moved and renamed"},
      {{2020, 8, 10}, "山の日", "moved"},
      {{2020, 8, 11}, "", "山の日 moved"},
      {{2020, 10, 12}, "", "スポーツの日 moved"},
      {{2021, 7, 22}, "海の日", "moved again"},
      {{2021, 7, 23}, "スポーツの日", "moved again"},
      {{2021, 8, 8}, "山の日", "moved again, a Sunday"},
      {{2021, 8, 9}, "振替休日", "for 山の日"},
      {{1959, 4, 10}, "皇太子明仁親王の結婚の儀", "by its own law"},
      {{1989, 2, 24}, "昭和天皇の大喪の礼", "by its own law"},
      {{1990, 11, 12}, "即位礼正殿の儀", "by its own law"},
      {{1993, 6, 9}, "皇太子徳仁親王の結婚の儀", "by its own law"},
  });
}

// Most changes are checked on both sides of their first year, such as 1999 and 2000 for 成人の日, so a
// limit that is off by one year fails.
TEST(LawHolidays, RenamingsAndHappyMondays) {
  ExpectNames({
      {{1988, 4, 29}, "天皇誕生日", "the Showa emperor's birthday"},
      {{1989, 4, 29}, "みどりの日", "renamed in 1989"},
      {{2007, 4, 29}, "昭和の日", "renamed in 2007"},
      {{2007, 5, 4}, "みどりの日", "moved to 5/4 in 2007"},
      {{1999, 1, 15}, "成人の日", "fixed until 1999"},
      {{2000, 1, 10}, "成人の日", "the second Monday from 2000"},
      {{2000, 1, 15}, "", "no longer fixed"},
      {{1999, 10, 10}, "体育の日", "fixed until 1999"},
      {{2000, 10, 9}, "体育の日", "the second Monday from 2000"},
      {{2002, 7, 20}, "海の日", "fixed from 1996 to 2002"},
      {{2003, 7, 21}, "海の日", "the third Monday from 2003"},
      {{2002, 9, 16}, "振替休日", "敬老の日 9/15 on a Sunday"},
      {{2003, 9, 15}, "敬老の日", "the third Monday from 2003"},
      {{1995, 7, 20}, "", "海の日 only from 1996"},
      {{2015, 8, 11}, "", "山の日 only from 2016"},
      {{2016, 8, 11}, "山の日", "from 2016"},
      {{1970, 2, 11}, "建国記念の日", "from 1967"},
  });
}

// From 2007 a substitute moves past the holidays that follow its Sunday. In 2008 the Sunday is 5/4
// and 5/5 is a holiday, so it lands on 5/6; in 2009 the Sunday is 5/3 and two holidays are passed
// to reach the same date.
TEST(LawHolidays, SubstitutesByTheRulesOfTheirYear) {
  ExpectNames({
      {{1973, 2, 12}, "", "建国記念の日 on a Sunday before the rule of 1973-04-12"},
      {{1973, 4, 30}, "振替休日", "天皇誕生日 on the first Sunday under the rule"},
      {{1987, 5, 4}, "振替休日", "the day after 憲法記念日 on a Sunday, not 国民の休日"},
      {{2006, 1, 2}, "振替休日", "元日 on a Sunday"},
      {{2008, 5, 6}, "振替休日", "from 2007 past こどもの日 to the first working day"},
      {{2009, 5, 6}, "振替休日", "憲法記念日 on a Sunday, past 5/4 and 5/5"},
      {{2024, 9, 23}, "振替休日", "秋分の日 on a Sunday"},
  });
}

// Before 2007 the weekday decides what 5/4 is: a Sunday in 1986, a plain weekday in 1988, and in
// 1992 the Monday after a holiday on Sunday. In September the third Monday must fall two days
// before the equinox: 9/21 and 9/23 in 2026, 9/20 and 9/22 in 2032.
TEST(LawHolidays, DaysBetweenTwoHolidays) {
  ExpectNames({
      {{1988, 5, 4}, "国民の休日", "the first one"},
      {{1986, 5, 4}, "", "a Sunday before 2007 stays a Sunday"},
      {{1992, 5, 4}, "振替休日", "a substitute before 2007 is not 国民の休日"},
      {{2009, 9, 22}, "国民の休日", "between 敬老の日 and 秋分の日"},
      {{2015, 9, 22}, "国民の休日", "between 敬老の日 and 秋分の日"},
      {{2026, 9, 22}, "国民の休日", "between 敬老の日 and 秋分の日"},
      {{2032, 9, 21}, "国民の休日", "between 敬老の日 and 秋分の日 on the 22nd"},
  });
}

TEST(LawHolidays, EveryYearIsInDateOrderWithOneNameADay) {
  // Several of these years lie far outside those that IsCertainLawYear accepts; the list must be
  // well formed there too.
  for (int year : {1, 1600, 1948, 1970, 2019, 2099, 2100, 2400, 9999}) {
    SCOPED_TRACE(year);
    const std::vector<Holiday> holidays = LawHolidaysOf(year);
    ASSERT_GE(holidays.size(), 9u);
    for (std::size_t i = 0; i < holidays.size(); ++i) {
      EXPECT_EQ(CivilDateOf(holidays[i].day).year, year);
      EXPECT_FALSE(holidays[i].name.empty());
      if (i > 0) {
        // Strictly less, so a day listed twice fails as well as a day out of order.
        EXPECT_LT(holidays[i - 1].day, holidays[i].day);
      }
    }
    const int vernal = VernalEquinoxDayOfMarch(year);
    const int autumnal = AutumnalEquinoxDayOfSeptember(year);
    EXPECT_TRUE(vernal >= 19 && vernal <= 22) << vernal;
    EXPECT_TRUE(autumnal >= 21 && autumnal <= 24) << autumnal;
  }
  EXPECT_FALSE(IsCertainLawYear(1969));
  EXPECT_TRUE(IsCertainLawYear(1970));
  EXPECT_TRUE(IsCertainLawYear(2099));
  EXPECT_FALSE(IsCertainLawYear(2100));
}

}  // namespace
}  // namespace koyomaru
