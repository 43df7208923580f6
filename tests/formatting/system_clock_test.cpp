#include <gtest/gtest.h>

#include <ctime>

#include "formatting/local_clock.h"

namespace koyomaru {
namespace {

// time() reads the kernel's coarse clock, which can lag the precise one the clock uses by a
// tick, so the bracket reads the precise clock too.
std::time_t PreciseSecond() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  return now.tv_sec;
}

// The reading is the C library's local time of the same second.
TEST(SystemLocalClock, ReadsLocalCivilTime) {
  SystemLocalClock clock;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = PreciseSecond();
    const ClockReading reading = clock.Now();
    const std::time_t after = PreciseSecond();
    if (before != after) continue;
    std::tm local{};
    localtime_r(&before, &local);
    EXPECT_EQ(reading.date.year, local.tm_year + 1900);
    EXPECT_EQ(reading.date.month, local.tm_mon + 1);
    EXPECT_EQ(reading.date.day, local.tm_mday);
    EXPECT_EQ(reading.time.hour, local.tm_hour);
    EXPECT_EQ(reading.time.minute, local.tm_min);
    EXPECT_EQ(reading.time.second, local.tm_sec);
    EXPECT_GE(reading.time.millisecond, 0);
    EXPECT_LE(reading.time.millisecond, 999);
    EXPECT_NO_THROW(CurrentMoment(clock));
    return;
  }
  GTEST_SKIP() << "the second changed during every reading";
}

}  // namespace
}  // namespace koyomaru
