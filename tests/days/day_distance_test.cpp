#include "days/day_distance.h"

#include <gtest/gtest.h>

#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"

namespace koyomaru {
namespace {

std::int64_t Day(int year, int month, int day) { return DayNumberOf(CivilDate{year, month, day}); }

TEST(DayDistance, CountsBusinessDaysAfterTheFirstUpToTheSecond) {
  const HolidayCalendar law;
  const HolidayCalendar yearEnd(HolidayFile(), ParseOwnClosedDays("12/29-1/3").days);
  const struct Case {
    std::int64_t first;
    std::int64_t second;
    const HolidayCalendar& calendar;
    DayDistance want;
  } cases[] = {
      {Day(2026, 3, 13), Day(2026, 3, 13), law, {0, 0}},
      // Friday to Monday: the weekend counts as days, not as business days.
      {Day(2026, 3, 13), Day(2026, 3, 16), law, {3, 1}},
      {Day(2026, 3, 16), Day(2026, 3, 13), law, {-3, -1}},
      // From a closed day to the next business day, and back to it.
      {Day(2026, 3, 14), Day(2026, 3, 16), law, {2, 1}},
      {Day(2026, 3, 16), Day(2026, 3, 14), law, {-2, 0}},
      // Golden Week 2026: 4/29 (水), 5/3-5/6 closed.
      {Day(2026, 4, 28), Day(2026, 5, 7), law, {9, 3}},
      {Day(2026, 12, 28), Day(2027, 1, 4), law, {7, 4}},
      {Day(2026, 12, 28), Day(2027, 1, 4), yearEnd, {7, 1}},
      {Day(2027, 1, 4), Day(2026, 12, 28), yearEnd, {-7, -1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(CivilDateOf(c.first).year);
    EXPECT_EQ(DistanceBetween(c.first, c.second, c.calendar), c.want);
  }
}

TEST(DayDistance, TheWholeRangeBothWays) {
  const HolidayCalendar law;
  const DayDistance forward = DistanceBetween(kFirstDayNumber, kLastDayNumber, law);
  const DayDistance backward = DistanceBetween(kLastDayNumber, kFirstDayNumber, law);
  EXPECT_EQ(forward.days, kLastDayNumber - kFirstDayNumber);
  // 0001-01-01 is 元日 and 9999-12-31 a Friday: the one business day at the ends is the last,
  // which only the walk forward counts.
  EXPECT_EQ(backward, (DayDistance{-forward.days, -(forward.businessDays - 1)}));
  EXPECT_GT(forward.businessDays, forward.days * 3 / 5);
  EXPECT_LT(forward.businessDays, forward.days * 5 / 7 + 1);
}

}  // namespace
}  // namespace koyomaru
