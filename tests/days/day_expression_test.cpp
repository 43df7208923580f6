/*
 * Takes day expressions such as "+1w mon" from text to the resulting day. ParseDayExpression gives
 * an expression or an error text; Apply then takes a start day, a HolidayCalendar and the month in
 * which fiscal years begin, runs the steps from left to right and gives a day or an error. Shifted
 * folds both outcomes into one string, so that the tables can hold dates and errors side by side.
 * Further tests check the fiscal steps against properties of the calendar, the canonical spelling
 * of parsed text and the wording of refusals.
 */
#include "days/day_expression.h"

#include <gtest/gtest.h>

#include <string>

#include "calendar/civil_days.h"
#include "calendar/fiscal_year.h"
#include "calendar/month_steps.h"
#include "days/holiday_calendar.h"
#include "days/own_closed_days.h"

namespace koyomaru {
namespace {

std::int64_t Day(int year, int month, int day) { return DayNumberOf(CivilDate{year, month, day}); }

std::string DateText(std::int64_t day) {
  const CivilDate date = CivilDateOf(day);
  // yyyy-mm-dd takes 11 bytes with its terminator. A longer year would be cut short by snprintf,
  // not written past the end.
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The day the expression gives, as yyyy-mm-dd, or the error.
std::string Shifted(const char* expression, std::int64_t from, const HolidayCalendar& calendar,
                    int fiscalYearStart = kDefaultFiscalYearStart) {
  const ParsedDayExpression parsed = ParseDayExpression(expression);
  // The two prefixes keep the failures apart: "parse error: " for text that cannot be read,
  // "error: " for an expression that was read but could not be applied to this day.
  if (!parsed.expression) return "parse error: " + parsed.error;
  const ShiftedDay shifted = parsed.expression->Apply(from, calendar, fiscalYearStart);
  return shifted.day ? DateText(*shifted.day) : "error: " + shifted.error;
}

// One row: want is compared with the whole string Shifted returns, so it is either a date or
// "error: " followed by the full message.
struct Case {
  const char* expression;
  CivilDate from;
  const char* want;
};

// Leaves the fiscal year start at its default. Steps whose result depends on that month go through
// ExpectFiscalShifts.
void ExpectShifts(const std::vector<Case>& cases, const HolidayCalendar& calendar) {
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.expression) + " from " + DateText(DayNumberOf(c.from)));
    EXPECT_EQ(Shifted(c.expression, DayNumberOf(c.from), calendar), c.want);
  }
}

// A month or year step keeps the day of the month and falls back to the last day where the target
// month is shorter. The next step sees only the shortened day: "+1m +1m" from 31 January 2024 goes
// over 29 February to 29 March, while "+2m" never touches February and gives 31 March.
TEST(DayExpression, CalendarStepsKeepTheDayOfMonthWithinTheMonth) {
  ExpectShifts(
      {
          {"+1d", {2024, 12, 31}, "2025-01-01"},
          {"-3d", {2024, 3, 1}, "2024-02-27"},
          {"+2w", {2024, 12, 25}, "2025-01-08"},
          {"+1m", {2024, 1, 31}, "2024-02-29"},
          {"+1m", {2023, 1, 31}, "2023-02-28"},
          {"-1m", {2024, 3, 31}, "2024-02-29"},
          {"+13m", {2024, 12, 15}, "2026-01-15"},
          {"-12m", {2024, 1, 15}, "2023-01-15"},
          {"+1y", {2024, 2, 29}, "2025-02-28"},
          {"+4y", {2024, 2, 29}, "2028-02-29"},
          {"+1m +1m", {2024, 1, 31}, "2024-03-29"},  // steps apply one after the other
          {"+2m", {2024, 1, 31}, "2024-03-31"},
          {"som", {2024, 2, 29}, "2024-02-01"},
          {"eom", {2024, 2, 10}, "2024-02-29"},
          {"eom", {2100, 2, 10}, "2100-02-28"},
          {"+1m eom", {2025, 1, 31}, "2025-02-28"},
          {"eom +1m", {2025, 1, 31}, "2025-02-28"},
          {"+0d", {2025, 1, 15}, "2025-01-15"},
      },
      HolidayCalendar());
}

// A bare weekday stays within the week that holds the day, so it may go either way. "+1w mon" from
// Sunday 19 January 2025 first reaches Sunday the 26th and then goes back to Monday the 20th. With
// > or < the week plays no part: the nearest such weekday strictly after or before the day is
// taken.
TEST(DayExpression, WeekdaysBelongToTheMondayToSundayWeek) {
  ExpectShifts(
      {
          {"mon", {2025, 1, 19}, "2025-01-13"},  // a Sunday ends its week
          {"sun", {2025, 1, 13}, "2025-01-19"},
          {"fri", {2025, 1, 17}, "2025-01-17"},
          {"+1w mon", {2025, 1, 15}, "2025-01-20"},
          {"+1w mon", {2025, 1, 19}, "2025-01-20"},
          {">fri", {2025, 1, 16}, "2025-01-17"},
          {">fri", {2025, 1, 17}, "2025-01-24"},  // strictly after
          {"<fri", {2025, 1, 17}, "2025-01-10"},  // strictly before
          {"<fri", {2025, 1, 18}, "2025-01-17"},
          {">MON", {2024, 12, 31}, "2025-01-06"},
      },
      HolidayCalendar());
}

// With a count of zero the sign still matters: an open day stays, but a closed one moves on to the
// next business day with +0b and back to the previous one with -0b. From a closed day +1b
// therefore lands where +0b does, as the first open day counts as one. "+5b" from Friday 10
// January 2025 counts the 14th, 15th, 16th, 17th and 20th, the 13th being a holiday.
TEST(DayExpression, BusinessDaysStepOverWeekendsAndHolidays) {
  ExpectShifts(
      {
          {"+1b", {2025, 1, 10}, "2025-01-14"},  // Friday, then 成人の日 on Monday
          {"+1b", {2025, 1, 11}, "2025-01-14"},  // from a Saturday
          {"+0b", {2025, 1, 11}, "2025-01-14"},
          {"+0b", {2025, 1, 14}, "2025-01-14"},
          {"-0b", {2025, 1, 13}, "2025-01-10"},
          {"-1b", {2025, 1, 14}, "2025-01-10"},
          {"+5b", {2025, 1, 10}, "2025-01-20"},
          // Golden Week 2025: 5/3-5/6 with 振替休日 on Tuesday 5/6.
          {"+1b", {2025, 5, 2}, "2025-05-07"},
          {"-1b", {2025, 5, 7}, "2025-05-02"},
          {"+1b", {2025, 4, 28}, "2025-04-30"},  // over 昭和の日
          // 敬老の日, 国民の休日 and 秋分の日 in a row after a weekend.
          {"+1b", {2026, 9, 18}, "2026-09-24"},
          {"-1b", {2026, 9, 24}, "2026-09-18"},
          // 振替休日 on Monday 2024-02-12.
          {"+1b", {2024, 2, 9}, "2024-02-13"},
          // The month's last business day.
          {"eom -0b", {2025, 5, 12}, "2025-05-30"},
          {"eom -0b", {2025, 8, 1}, "2025-08-29"},
          {"eom -0b", {2025, 7, 1}, "2025-07-31"},
          // The year end without closed days of one's own: only 元日 and the weekend.
          {"+1b", {2025, 12, 30}, "2025-12-31"},
          {"+1b", {2025, 12, 31}, "2026-01-02"},
      },
      HolidayCalendar());
}

// The range 12/29-1/3 names no year and runs over the year end. From Friday 26 December 2025 the
// weekend, the own days up to 3 January and Sunday the 4th are all closed, so +1b reaches Monday
// the 5th.
TEST(DayExpression, BusinessDaysStepOverOwnClosedDaysAcrossTheYearEnd) {
  const ParsedOwnClosedDays own = ParseOwnClosedDays("12/29-1/3");
  ASSERT_EQ(own.error, "");
  const HolidayCalendar calendar(HolidayFile(), own.days);
  ExpectShifts(
      {
          {"+1b", {2025, 12, 26}, "2026-01-05"},
          {"-1b", {2026, 1, 5}, "2025-12-26"},
          {"+0b", {2025, 12, 31}, "2026-01-05"},
          {"-0b", {2026, 1, 2}, "2025-12-26"},
          {"+1d", {2025, 12, 26}, "2025-12-27"},  // calendar steps ignore closed days
      },
      calendar);
}

// The range is held after each step, and the message quotes the step that left it, not the whole
// expression: "eom +1d" blames "+1d". Weekdays can leave it too, since 9999-12-31 is a Friday and
// the Sunday of its week falls in year 10000. The range has 3,652,059 days, so +3652058d from the
// first lands exactly on the last.
TEST(DayExpression, LeavingTheYears1To9999IsAnErrorNamingTheStep) {
  const HolidayCalendar calendar;
  ExpectShifts(
      {
          {"+1d", {9999, 12, 31}, "error: 「+1d」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"eom +1d", {9999, 12, 1}, "error: 「+1d」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"-1b", {1, 1, 1}, "error: 「-1b」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"+1b", {9999, 12, 31}, "error: 「+1b」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"sun", {9999, 12, 31}, "error: 「sun」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"+1m", {9999, 12, 15}, "error: 「+1m」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"-1y", {1, 6, 1}, "error: 「-1y」で日付が 0001/01/01～9999/12/31 の外に出ます"},
          {"+3652058d", {1, 1, 1}, "9999-12-31"},
          {"-9998y", {9999, 12, 31}, "0001-12-31"},
          {"mon", {1, 1, 1}, "0001-01-01"},
      },
      calendar);
  // The start day is held to the range as well: "+0d" moves nothing, yet gives no day from
  // 10000-01-01.
  const ParsedDayExpression today = ParseDayExpression("+0d");
  ASSERT_TRUE(today.expression);
  EXPECT_FALSE(today.expression->Apply(Day(10000, 1, 1), calendar, kDefaultFiscalYearStart).day);
}

struct FiscalCase {
  int fiscalYearStart;
  const char* expression;
  CivilDate from;
  const char* want;
};

// Start months may differ from row to row, so each row passes its own and the trace prints it. The
// same step from the same day can give another result under another month.
void ExpectFiscalShifts(const std::vector<FiscalCase>& cases) {
  const HolidayCalendar calendar;
  for (const FiscalCase& c : cases) {
    SCOPED_TRACE(std::string(c.expression) + " from " + DateText(DayNumberOf(c.from)) +
                 ", fiscal years from month " + std::to_string(c.fiscalYearStart));
    EXPECT_EQ(Shifted(c.expression, DayNumberOf(c.from), calendar, c.fiscalYearStart), c.want);
  }
}

// With a start in April, 10 February 2027 still belongs to the year begun on 1 April 2026.
// Quarters run in threes from the start month, not from January: with a start in December the
// first one is December to February, so eoq from 5 January 2024 is 29 February. Steps before a
// fiscal one apply first: "+1y eofy" from 29 February 2024 goes to 28 February 2025 and from there
// to 31 March 2025.
TEST(DayExpression, FiscalStepsCountYearsAndQuartersFromTheStartMonth) {
  ExpectFiscalShifts({
      {4, "sofy", {2027, 2, 10}, "2026-04-01"},
      {4, "sofy", {2026, 4, 1}, "2026-04-01"},
      {4, "sofy", {2026, 3, 31}, "2025-04-01"},
      {4, "eofy", {2026, 4, 1}, "2027-03-31"},
      {4, "eofy", {2027, 3, 31}, "2027-03-31"},
      {4, "soq", {2026, 6, 30}, "2026-04-01"},
      {4, "soq", {2026, 7, 1}, "2026-07-01"},
      {4, "soq", {2027, 3, 15}, "2027-01-01"},
      {4, "eoq", {2026, 11, 5}, "2026-12-31"},
      {4, "eoq", {2027, 1, 1}, "2027-03-31"},
      {4, "+1y eofy", {2026, 5, 1}, "2028-03-31"},
      {4, "+1y eofy", {2027, 3, 31}, "2028-03-31"},
      {4, "+1y eofy", {2024, 2, 29}, "2025-03-31"},
      {4, "-1y eofy", {2026, 5, 1}, "2026-03-31"},
      {4, "+3m eoq", {2026, 12, 31}, "2027-03-31"},
      {4, "+3m eoq", {2026, 11, 30}, "2027-03-31"},  // 2027-02-28 on the way
      {4, "eofy -0b", {2028, 6, 1}, "2029-03-30"},   // the 31st is a Saturday
      {1, "sofy", {2026, 12, 31}, "2026-01-01"},
      {1, "eofy", {2026, 1, 1}, "2026-12-31"},
      {1, "soq", {2026, 5, 15}, "2026-04-01"},
      {1, "eoq", {2026, 2, 10}, "2026-03-31"},
      {1, "eoq", {2026, 10, 1}, "2026-12-31"},
      {10, "sofy", {2026, 9, 30}, "2025-10-01"},
      {10, "eofy", {2026, 9, 30}, "2026-09-30"},
      {10, "eofy", {2026, 10, 1}, "2027-09-30"},
      {10, "soq", {2027, 2, 28}, "2027-01-01"},
      {10, "eoq", {2026, 10, 15}, "2026-12-31"},
      {10, "eoq", {2027, 8, 1}, "2027-09-30"},
      // Years and quarters that end in February end on its last day.
      {3, "eofy", {2023, 5, 1}, "2024-02-29"},
      {3, "eofy", {2099, 3, 1}, "2100-02-28"},
      {12, "eoq", {2024, 1, 5}, "2024-02-29"},
      {12, "soq", {2024, 2, 29}, "2023-12-01"},
      {6, "eoq", {2024, 12, 1}, "2025-02-28"},
      // A month that names none counts as April.
      {0, "sofy", {2027, 2, 10}, "2026-04-01"},
      {13, "eoq", {2027, 2, 10}, "2027-03-31"},
  });
}

// Only the resulting day has to lie in the range, not the whole fiscal year around it. With a
// start in October, eoq from 9999-10-01 gives 9999-12-31, while eofy from the same day would need
// September 10000. With a start in November the quarter from November to January crosses both ends
// of the range.
TEST(DayExpression, FiscalStepsLeavingTheYears1To9999AreErrorsNamingTheStep) {
  const char* kOutside = "」で日付が 0001/01/01～9999/12/31 の外に出ます";
  const auto error = [&](const char* step) { return "error: 「" + std::string(step) + kOutside; };
  // FiscalCase holds bare pointers that own nothing, so these strings have to live until the call
  // below is done.
  const std::string eofy = error("eofy");
  const std::string sofy = error("sofy");
  const std::string soq = error("soq");
  const std::string eoq = error("eoq");
  ExpectFiscalShifts({
      {4, "eofy", {9999, 4, 1}, eofy.c_str()},  // fiscal 9999 ends in 10000
      {4, "eofy", {9999, 3, 31}, "9999-03-31"},
      {4, "+1y eofy", {9998, 4, 1}, eofy.c_str()},
      {4, "sofy", {1, 3, 31}, sofy.c_str()},  // fiscal 0 began in year 0
      {4, "sofy", {1, 4, 1}, "0001-04-01"},
      {4, "soq", {1, 1, 1}, "0001-01-01"},
      {4, "eoq", {9999, 12, 31}, "9999-12-31"},
      {1, "sofy", {1, 1, 1}, "0001-01-01"},
      {1, "eofy", {9999, 12, 31}, "9999-12-31"},
      {10, "eoq", {9999, 10, 1}, "9999-12-31"},
      {10, "eofy", {9999, 10, 1}, eofy.c_str()},
      {11, "soq", {1, 1, 1}, soq.c_str()},
      {11, "eoq", {9999, 12, 31}, eoq.c_str()},
  });
}

// Every day of three years, under every start month: the fiscal year and the quarter hold the
// day, begin on the first of the start month or one a multiple of three months from it, and
// last twelve and three months.
TEST(DayExpression, FiscalYearsAndQuartersTileTheCalendar) {
  // The four expressions are parsed once and applied again and again, since the day, the calendar
  // and the start month are arguments of Apply. The loops make 12 x 1,096 = 13,152 rounds.
  const HolidayCalendar calendar;
  const DayExpression sofy = *ParseDayExpression("sofy").expression;
  const DayExpression eofy = *ParseDayExpression("eofy").expression;
  const DayExpression soq = *ParseDayExpression("soq").expression;
  const DayExpression eoq = *ParseDayExpression("eoq").expression;
  for (int start = 1; start <= 12; ++start) {
    for (std::int64_t day = Day(2023, 1, 1); day <= Day(2025, 12, 31); ++day) {
      SCOPED_TRACE(DateText(day) + ", fiscal years from month " + std::to_string(start));
      const std::int64_t yearFirst = *sofy.Apply(day, calendar, start).day;
      const std::int64_t yearLast = *eofy.Apply(day, calendar, start).day;
      const std::int64_t quarterFirst = *soq.Apply(day, calendar, start).day;
      const std::int64_t quarterLast = *eoq.Apply(day, calendar, start).day;
      // ASSERT ends the test at the first bad day; a wrong rule would otherwise be reported
      // thousands of times.
      ASSERT_TRUE(yearFirst <= quarterFirst && quarterFirst <= day && day <= quarterLast &&
                  quarterLast <= yearLast);
      ASSERT_EQ(CivilDateOf(yearFirst).month, start);
      ASSERT_EQ(CivilDateOf(yearFirst).day, 1);
      ASSERT_EQ(CivilDateOf(quarterFirst).day, 1);
      // Adding 12 keeps the difference above zero: a quarter from January under a start in October
      // gives 1 - 10 + 12 = 3.
      ASSERT_EQ((CivilDateOf(quarterFirst).month - start + 12) % 3, 0);
      // The day after the last must be the first of the next year or quarter, so there is neither
      // a gap nor an overlap. Both first days are known to be the 1st by now, so counting months
      // on never meets a month that is too short.
      ASSERT_EQ(MonthsOn(CivilDateOf(yearFirst), 12), CivilDateOf(yearLast + 1));
      ASSERT_EQ(MonthsOn(CivilDateOf(quarterFirst), 3), CivilDateOf(quarterLast + 1));
    }
  }
}

// The canonical form is in lower case, with one space between steps and plain digits without
// leading zeros. A Japanese name may stand for several steps, as 月末営業日 does for "eom -0b", and can
// be mixed with written ones. The sign of -0b must survive, because +0b means another day.
TEST(DayExpression, ParsesToCanonicalSteps) {
  struct Parse {
    const char* text;
    const char* canonical;
  };
  const Parse cases[] = {
      {"+1w mon", "+1w mon"},
      {"  +01D\tEOM  ", "+1d eom"},
      {"-0b", "-0b"},
      {"+0B", "+0b"},
      {">Fri <sat SOM", ">fri <sat som"},
      {"+3652058d", "+3652058d"},
      {"+00000000000005d", "+5d"},
      {"明日", "+1d"},
      {"来週月曜", "+1w mon"},
      {"来週金曜日", "+1w fri"},
      {"今月末", "eom"},
      {"来月末", "+1m eom"},
      {"月末営業日", "eom -0b"},
      {"翌営業日", "+1b"},
      {"前営業日", "-1b"},
      {"次の金曜", ">fri"},
      {"一昨日", "-2d"},
      {"3日後", "+3d"},
      {"１２日前", "-12d"},
      {"３営業日後", "+3b"},
      {"2営業日前", "-2b"},
      {"来月末 -0b", "+1m eom -0b"},
      {"来月末　-0b", "+1m eom -0b"},  // a full-width space separates too
      {"SOFY EoFy soq EOQ", "sofy eofy soq eoq"},
      {"年度初め", "sofy"},
      {"年度始め", "sofy"},
      {"今年度末", "eofy"},
      {"来年度末", "+1y eofy"},
      {"前年度末", "-1y eofy"},
      {"来四半期末 -0b", "+3m eoq -0b"},
  };
  for (const Parse& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedDayExpression parsed = ParseDayExpression(c.text);
    // Guards the dereferences below. As an ASSERT it also ends the test, so the rows after a
    // failing one are not run.
    ASSERT_TRUE(parsed.expression) << parsed.error;
    EXPECT_EQ(parsed.expression->Canonical(), c.canonical);
    // Reading the canonical text again must give an equal expression, so that it can replace what
    // was typed without changing the result.
    EXPECT_EQ(ParseDayExpression(parsed.expression->Canonical()).expression, parsed.expression);
  }
}

// The limits for days, weeks, months and years are the longest distances that fit in the range:
// 3,652,059 - 1 days, 3,652,058 / 7 = 521,722 whole weeks, 9999 x 12 - 1 = 119,987 months and
// 9,998 years. Only the step at fault is quoted, so "明日 明々後日" names the second alone.
TEST(DayExpression, RefusesWithTheOffendingStepNamed) {
  struct Refusal {
    const char* text;
    const char* error;
  };
  const char* kHint =
      "」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 などと書きます）";
  const Refusal cases[] = {
      {"", "日の式が空です"},
      {" 　", "日の式が空です"},
      {"+1w xyz", "「xyz"},
      {"1d", "「1d"},
      {"+d", "「+d"},
      {"+1x", "「+1x"},
      {"+-1d", "「+-1d"},
      {">fr", "「>fr"},
      {"eoy", "「eoy"},
      {"+1sofy", "「+1sofy"},
      {"来年度", "「来年度"},
      {"明日 明々後日", "「明々後日"},
      {"３日", "「３日"},
      {"+3652059d", "「+3652059d」の数が大きすぎます（日は 3652058 まで）"},
      {"+999999999999999999999d",
       "「+999999999999999999999d」の数が大きすぎます（日は 3652058 まで）"},
      {"-521723w", "「-521723w」の数が大きすぎます（週は 521722 まで）"},
      {"+119988m", "「+119988m」の数が大きすぎます（か月は 119987 まで）"},
      {"+9999y", "「+9999y」の数が大きすぎます（年は 9998 まで）"},
      {"100000営業日後", "「100000営業日後」の数が大きすぎます（営業日は 99999 まで）"},
      // Past what an int holds, in a name too.
      {"９９９９９９９９９９９年前",
       "「９９９９９９９９９９９年前」の数が大きすぎます（年は 9998 まで）"},
  };
  for (const Refusal& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedDayExpression parsed = ParseDayExpression(c.text);
    EXPECT_FALSE(parsed.expression);
    // Rows for unreadable steps hold just the opening bracket and the step; the closing bracket
    // and the hint are added here. Messages about a limit contain まで and, like the one for empty
    // input, are complete already. A new kind of complete message has to be excepted here as well.
    const std::string want = std::string(c.error).find("まで") == std::string::npos &&
                                     std::string(c.error) != "日の式が空です"
                                 ? std::string(c.error) + kHint
                                 : c.error;
    EXPECT_EQ(parsed.error, want);
  }
}

}  // namespace
}  // namespace koyomaru
