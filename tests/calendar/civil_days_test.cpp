#include "calendar/civil_days.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>

#include "calendar/day_bounds.h"
#include "calendar/month_steps.h"
#include "calendar/weekday.h"

namespace koyomaru {
namespace {

// Every day from -32799-01-01 to 32767-12-31, far past the years a moment holds on both sides:
// the day number comes back as the date counted by hand, the date as the day number, and the
// weekday goes on by one a day.
TEST(CivilDays, RoundTripAndWeekdayStepOverEveryDay) {
  CivilDate expected{-32799, 1, 1};
  std::int64_t day = DayNumberOf(expected);
  Weekday weekday = WeekdayOf(day);
  int failures = 0;
  for (; expected.year <= 32767 && failures < 10; ++day) {
    const CivilDate date = CivilDateOf(day);
    const Weekday next = WeekdayOf(day + 1);
    if (date != expected || DayNumberOf(date) != day || DaysFrom(weekday, next) != 1) {
      ++failures;
      ADD_FAILURE() << "day " << day << " should be " << expected.year << "-" << expected.month
                    << "-" << expected.day << ", came back as " << date.year << "-" << date.month
                    << "-" << date.day << " and " << DayNumberOf(date) << ", weekday "
                    << weekday.FromSunday() << " then " << next.FromSunday();
    }
    weekday = next;
    if (++expected.day > DaysInMonth(expected.year, expected.month)) {
      expected.day = 1;
      if (++expected.month > 12) {
        expected.month = 1;
        ++expected.year;
      }
    }
  }
  EXPECT_EQ(day, DayNumberOf(CivilDate{32768, 1, 1}));
}

TEST(CivilDays, KnownDaysAndWeekdays) {
  struct Case {
    CivilDate date;
    std::int64_t day;
    Weekday weekday;
  };
  const Case cases[] = {
      {{1899, 12, 30}, 0, kSaturday},
      {{1900, 3, 1}, 61, kThursday},
      {{1970, 1, 1}, 25569, kThursday},
      {{2000, 2, 29}, 36585, kTuesday},
      {{1, 1, 1}, kFirstDayNumber, kMonday},
      {{9999, 12, 31}, kLastDayNumber, kFriday},
      {{0, 12, 31}, kFirstDayNumber - 1, kSunday},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    EXPECT_EQ(DayNumberOf(c.date), c.day);
    EXPECT_TRUE(WeekdayOf(c.day) == c.weekday) << WeekdayOf(c.day).FromSunday();
  }
}

TEST(Weekday, CountsFromSundayAndFromMondayAndKnowsTheWeekend) {
  const Weekday week[] = {kSunday, kMonday, kTuesday, kWednesday, kThursday, kFriday, kSaturday};
  for (unsigned i = 0; i < 7; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(week[i].FromSunday(), i);
    EXPECT_EQ(week[i].FromMonday(), (i + 6) % 7);
    EXPECT_EQ(week[i].IsWeekend(), i == 0 || i == 6);
  }
}

// From each day of a fortnight to each weekday: the first day at or after it that has that
// weekday, found by walking.
TEST(Weekday, DaysFromReachesTheFirstSuchDayOnOrAfter) {
  const std::int64_t start = DayNumberOf(CivilDate{2024, 12, 30});
  for (std::int64_t day = start; day < start + 14; ++day) {
    for (unsigned target = 0; target < 7; ++target) {
      std::int64_t walked = day;
      while (WeekdayOf(walked) != Weekday(target)) ++walked;
      EXPECT_EQ(day + DaysFrom(WeekdayOf(day), Weekday(target)), walked)
          << "day " << day << " to weekday " << target;
    }
  }
}

TEST(MonthSteps, KeepTheDayOfTheMonthCutToTheMonthsLength) {
  struct Case {
    CivilDate from;
    std::int64_t months;
    std::optional<CivilDate> to;
  };
  const Case cases[] = {
      {{2024, 1, 31}, 1, CivilDate{2024, 2, 29}},
      {{2023, 1, 31}, 1, CivilDate{2023, 2, 28}},
      {{2024, 2, 29}, 12, CivilDate{2025, 2, 28}},
      {{2024, 3, 31}, -1, CivilDate{2024, 2, 29}},
      {{2024, 5, 15}, -17, CivilDate{2022, 12, 15}},
      {{2024, 12, 31}, 1, CivilDate{2025, 1, 31}},
      {{2024, 1, 31}, 0, CivilDate{2024, 1, 31}},
      {{1900, 1, 29}, 1, CivilDate{1900, 2, 28}},
      {{9999, 12, 31}, -119987, CivilDate{1, 1, 31}},
      {{1, 1, 1}, -1, std::nullopt},
      {{9999, 12, 1}, 1, std::nullopt},
      {{1, 12, 1}, -12, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message()
                 << c.from.year << "-" << c.from.month << "-" << c.from.day << " " << c.months);
    EXPECT_EQ(MonthsOn(c.from, c.months), c.to);
  }
}

TEST(MonthSteps, NthWeekdayOfTheMonth) {
  struct Case {
    int year;
    int month;
    Weekday weekday;
    int n;
    int day;
  };
  const Case cases[] = {
      {2024, 1, kMonday, 1, 1},     // the month starts on one
      {2024, 1, kMonday, 2, 8},     // 成人の日
      {2025, 1, kMonday, 2, 13},    // 成人の日
      {2023, 7, kMonday, 3, 17},    // 海の日
      {2024, 9, kMonday, 3, 16},    // 敬老の日
      {2024, 2, kThursday, 5, 29},  // a fifth one, on a leap day
      {2024, 6, kSunday, 1, 2},     // the month starts the day before
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << "-" << c.month << " #" << c.n);
    EXPECT_EQ(NthWeekdayOfMonth(c.year, c.month, c.weekday, c.n), c.day);
  }
}

}  // namespace
}  // namespace koyomaru
