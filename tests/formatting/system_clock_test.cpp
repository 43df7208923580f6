#include <gtest/gtest.h>

#include <ctime>

#include "formatting/local_clock.h"

namespace koyomaru {
namespace {

// The reading is the C library's local time of the same second, give or take a tick.
TEST(SystemLocalClock, ReadsLocalCivilTime) {
  SystemLocalClock clock;
  for (int attempt = 0; attempt < 3; ++attempt) {
    const std::time_t before = std::time(nullptr);
    const ClockReading reading = clock.Now();
    const std::time_t after = std::time(nullptr);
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
