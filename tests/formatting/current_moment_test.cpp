/*
 * Checks that CurrentMoment encodes a single reading of a LocalClock and raises EConvertError when
 * the reading is out of range, using a clock with a preset reading.
 */
#include <gtest/gtest.h>

#include "base/errors.h"
#include "formatting/local_clock.h"

namespace koyomaru {
namespace {

ClockReading Reading(int year, int month, int day, int hour = 0, int minute = 0, int second = 0,
                     int millisecond = 0) {
  return ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, millisecond}};
}

class FixedClock final : public LocalClock {
 public:
  explicit FixedClock(ClockReading reading) : reading_(reading) {}
  ClockReading Now() override {
    ++reads;
    return reading_;
  }
  int reads = 0;

 private:
  ClockReading reading_;
};

TEST(CurrentMoment, ReadsTheClockOnce) {
  FixedClock clock(Reading(1998, 7, 15, 21, 5, 3, 7));
  EXPECT_EQ(CurrentMoment(clock), EncodeMoment(Reading(1998, 7, 15, 21, 5, 3, 7)));
  // The fixed clock repeats its reading, so only the count can reveal a second read.
  EXPECT_EQ(clock.reads, 1);
}

TEST(CurrentMoment, RaisesForAReadingThatNoMomentHolds) {
  // Only the year is out of range here.
  FixedClock badDate(Reading(10000, 1, 1));
  EXPECT_THROW(CurrentMoment(badDate), EConvertError);
  // Second 60 is refused, even as a leap second.
  FixedClock badTime(Reading(1998, 7, 15, 0, 0, 60));
  EXPECT_THROW(CurrentMoment(badTime), EConvertError);
}

}  // namespace
}  // namespace koyomaru
