#include "platform/timer.h"

#include <gtest/gtest.h>

#include "base/errors.h"
#include "tests/app/doubles.h"

namespace koyomaru {
namespace {

TEST(TTimer, TicksOnlyWhileEnabledAndHandled) {
  testing::ManualTimers timers;
  int ticks = 0;
  {
    TTimer timer(nullptr, timers);
    timer.SetInterval(500);
    EXPECT_FALSE(timers.Running()) << "no handler yet";
    timer.SetOnTimer([&](Component* sender) {
      EXPECT_EQ(sender, &timer);
      ++ticks;
    });
    EXPECT_TRUE(timers.Running());
    EXPECT_EQ(timers.interval, 500u);
    timers.Tick();
    timer.SetEnabled(false);
    EXPECT_FALSE(timers.Running());
    timers.Tick();
    timer.SetEnabled(true);
    timers.Tick();
  }
  EXPECT_FALSE(timers.Running()) << "destroying the timer stops it";
  EXPECT_EQ(ticks, 2);
}

TEST(TTimer, ATimerTheSystemCannotGiveIsAnOutOfMemoryError) {
  testing::ManualTimers timers;
  timers.refuse = true;
  TTimer timer(nullptr, timers);
  EXPECT_THROW(timer.SetOnTimer([](Component*) {}), EOutOfMemory);
}

}  // namespace
}  // namespace koyomaru
