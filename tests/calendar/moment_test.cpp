/*
 * Checks the conversion between a Moment, a day count whose fraction is the time of day, and
 * calendar fields, in both directions. Small helpers build a ClockReading for EncodeMoment and
 * take a Moment apart again through SplitOf. Tables of fixed values test either direction by
 * itself, and a walk over the whole range then ties the two together. Day 0.0 is 1899-12-30, and
 * the range runs from -693593 to 2958465. Expected values are literals or worked out in the tests,
 * so that an error in encoding cannot hide behind the same error in decoding.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "base/errors.h"
#include "calendar/civil_days.h"
#include "calendar/moment.h"
#include "calendar/weekday.h"

namespace koyomaru {
namespace {

// A moment taken apart as the formatter takes it: split once, then each part from its number.
CivilDate DecodeDate(Moment moment) { return CivilDateOf(SplitOf(moment).dayNumber); }
// Date, weekday and time all have to come from SplitOf. Rounding to the millisecond can move a
// moment just short of midnight into the next day, and a time taken from the bare fraction would
// then disagree with the date.
TimeOfDay DecodeTime(Moment moment) { return TimeOfDayOf(SplitOf(moment).millisecondOfDay); }
Weekday DayOfWeek(Moment moment) { return WeekdayOf(SplitOf(moment).dayNumber); }

// Passes the fields on as they are, in range or not, so that the refusal cases can hand
// EncodeMoment a month 13 or an hour 24.
ClockReading Reading(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int millisecond = 0) {
  return ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, millisecond}};
}

TEST(Moment, DecodesDaysAndTimes) {
  struct Case {
    Moment moment;
    CivilDate date;
    Weekday weekday;
    TimeOfDay time;
  };
  // -1.0 + 0.75 is -0.25: day -1 plus 0.75 of a day, 64,800,000 ms or 18:00 on 29 December. In the
  // last case 45,903,250 ms is 12 h (43,200,000), 45 min (2,700,000), 3 s and 250 ms.
  const Case cases[] = {
      {0.0, {1899, 12, 30}, kSaturday, {0, 0, 0, 0}},
      {0.25, {1899, 12, 30}, kSaturday, {6, 0, 0, 0}},
      {1.0, {1899, 12, 31}, kSunday, {0, 0, 0, 0}},
      {35991.5, {1998, 7, 15}, kWednesday, {12, 0, 0, 0}},
      {60.0, {1900, 2, 28}, kWednesday, {0, 0, 0, 0}},
      {61.0, {1900, 3, 1}, kThursday, {0, 0, 0, 0}},  // 1900 has no 29 February
      {36585.0, {2000, 2, 29}, kTuesday, {0, 0, 0, 0}},
      {-693593.0, {1, 1, 1}, kMonday, {0, 0, 0, 0}},
      {2958465.0, {9999, 12, 31}, kFriday, {0, 0, 0, 0}},
      // Before day 0 the fraction still counts forward from the start of its day.
      {-1.0 + 0.75, {1899, 12, 29}, kFriday, {18, 0, 0, 0}},
      // Rounding to the millisecond comes first: 0.4 ms goes, 0.6 ms carries into the next day.
      {35991.0 + 0.0004 / 86'400'000, {1998, 7, 15}, kWednesday, {0, 0, 0, 0}},
      {35992.0 - 0.0004 / 86'400'000, {1998, 7, 16}, kThursday, {0, 0, 0, 0}},
      {35992.0 - 1.0 / 86'400'000, {1998, 7, 15}, kWednesday, {23, 59, 59, 999}},
      {35991.0 + 45'903'250.0 / 86'400'000, {1998, 7, 15}, kWednesday, {12, 45, 3, 250}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.moment);
    const CivilDate date = DecodeDate(c.moment);
    EXPECT_EQ(date.year, c.date.year);
    EXPECT_EQ(date.month, c.date.month);
    EXPECT_EQ(date.day, c.date.day);
    EXPECT_EQ(DayOfWeek(c.moment), c.weekday);
    const TimeOfDay time = DecodeTime(c.moment);
    EXPECT_EQ(time.hour, c.time.hour);
    EXPECT_EQ(time.minute, c.time.minute);
    EXPECT_EQ(time.second, c.time.second);
    EXPECT_EQ(time.millisecond, c.time.millisecond);
  }
}

TEST(Moment, EncodeRefusesWhatAMomentCannotHold) {
  const std::string date = "日付に変換できない値が渡されました";
  const std::string time = "時刻に変換できない値が渡されました";
  struct Case {
    ClockReading reading;
    // Refers to one of the two strings above, which have to outlive the table.
    const std::string& message;
  };
  const Case cases[] = {
      {Reading(0, 12, 31), date},
      {Reading(10000, 1, 1), date},
      {Reading(1998, 0, 1), date},
      {Reading(1998, 13, 1), date},
      {Reading(1998, 7, 0), date},
      {Reading(1998, 7, 32), date},
      {Reading(1900, 2, 29), date},
      {Reading(2000, 2, 30), date},
      {Reading(1998, 4, 31), date},
      {Reading(-1, 1, 1), date},
      {Reading(1998, 7, 15, 24), time},
      {Reading(1998, 7, 15, 0, 60), time},
      {Reading(1998, 7, 15, 0, 0, 60), time},
      {Reading(1998, 7, 15, 0, 0, 0, 1000), time},
      {Reading(1998, 7, 15, -1), time},
      {Reading(1998, 7, 15, 0, 0, 0, -1), time},
      {Reading(1998, 13, 15, 24), date},  // the date is judged first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reading.date.year * 10000 + c.reading.date.month * 100 + c.reading.date.day);
    // Catching inside the loop lets the remaining cases run after a mismatch. A call that returns
    // normally is a failure too, whatever value it gives.
    try {
      EncodeMoment(c.reading);
      ADD_FAILURE() << "no error";
    } catch (const EConvertError& error) {
      EXPECT_EQ(error.what(), c.message);
    }
  }
}

// EXPECT_EQ compares without tolerance, so EncodeMoment must agree with a single division of whole
// milliseconds. Adding hours, minutes and seconds as separate fractions could differ in the last
// bit. 09:05:03.250 is 32,703,250 ms, about 0.37851 of a day.
TEST(Moment, EncodeTakesDaysPlusMillisecondsOfTheDay) {
  EXPECT_EQ(EncodeMoment(Reading(1899, 12, 30)), 0.0);
  EXPECT_EQ(EncodeMoment(Reading(1998, 7, 15, 9, 5, 3, 250)),
            35991.0 + (9 * 3'600'000 + 5 * 60'000 + 3 * 1000 + 250) / 86'400'000.0);
  EXPECT_EQ(EncodeMoment(Reading(2000, 2, 29, 23, 59, 59, 999)),
            36585.0 + 86'399'999 / 86'400'000.0);
  EXPECT_EQ(EncodeMoment(Reading(1, 1, 1)), -693593.0);
  EXPECT_EQ(EncodeMoment(Reading(9999, 12, 31)), 2958465.0);
}

// Every day from 0001-01-01 to 9999-12-31: decoding gives back what was encoded, with a time of
// day that changes from day to day, and the moments and weekdays go up one a day.
TEST(Moment, RoundTripOverEveryDay) {
  const Moment first = EncodeMoment(Reading(1, 1, 1));
  Weekday expectedWeekday = kMonday;  // 1 January of year 1
  std::int64_t days = 0;
  int failures = 0;
  // The cap on failures is looked at between years only, so the year of the tenth failure is still
  // finished. A walk cut short also misses the day count at the end.
  for (int year = 1; year <= 9999 && failures < 10; ++year) {
    for (int month = 1; month <= 12; ++month) {
      // Leap years and month lengths are worked out here and not asked of the library: 1900 has 28
      // days in February, 2000 has 29.
      const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
      const int lengths[12] = {31, leap ? 29 : 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
      for (int day = 1; day <= lengths[month - 1]; ++day) {
        // The product needs 64 bits, as it reaches about 2.8e13. Day 12 gives 93,333,324, less
        // 86,400,000 leaves 6,933,324 ms, which is 01:55:33.324.
        const int ms = static_cast<int>((days * 7'777'777) % 86'400'000);
        const ClockReading reading =
            Reading(year, month, day, ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000);
        const Moment moment = EncodeMoment(reading);
        const CivilDate date = DecodeDate(moment);
        const TimeOfDay time = DecodeTime(moment);
        // The last condition encodes the date without a time, so the difference from the first
        // moment is a whole number of days and the cast drops nothing.
        const bool same =
            date.year == year && date.month == month && date.day == day &&
            time.hour == reading.time.hour && time.minute == reading.time.minute &&
            time.second == reading.time.second && time.millisecond == reading.time.millisecond &&
            DayOfWeek(moment) == expectedWeekday &&
            static_cast<std::int64_t>(EncodeMoment(Reading(year, month, day)) - first) == days;
        if (!same) {
          ++failures;
          ADD_FAILURE() << year << "-" << month << "-" << day << " ms " << ms << " came back as "
                        << date.year << "-" << date.month << "-" << date.day << " " << time.hour
                        << ":" << time.minute << ":" << time.second << "." << time.millisecond
                        << " weekday " << DayOfWeek(moment).FromSunday();
        }
        // After Saturday this passes one more than Saturday's number, so the walk relies on
        // Weekday wrapping round to Sunday.
        expectedWeekday = Weekday(expectedWeekday.FromSunday() + 1);
        ++days;
      }
    }
  }
  // Both ends count: 2958465 + 693593 + 1.
  EXPECT_EQ(days, 3'652'059);
}

}  // namespace
}  // namespace koyomaru
