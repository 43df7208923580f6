#include "platform/timer.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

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

TEST(GuardedTick, AFailingTickShowsOneBoxAndRunsAgainOnceItHasClosed) {
  int runs = 0;
  std::vector<std::string> boxes;
  GuardedTick* guarded = nullptr;
  GuardedTick tick(
      [&] {
        ++runs;
        throw Exception("刻みの失敗");
      },
      [&](const std::exception& error) {
        boxes.push_back(error.what());
        // The box's own message loop goes on dispatching ticks while it is open.
        for (int i = 0; i < 3; ++i) guarded->Run();
      });
  guarded = &tick;
  tick.Run();
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(boxes.size(), 1u);
  tick.Run();  // the box has closed: the next tick tries again
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(boxes, (std::vector<std::string>{"刻みの失敗", "刻みの失敗"}));
}

TEST(GuardedTick, TicksThatSucceedAllRun) {
  int runs = 0;
  GuardedTick* guarded = nullptr;
  GuardedTick tick(
      [&] {
        // A tick that runs a nested loop is not held off: only an open error box holds.
        if (++runs == 1) guarded->Run();
      },
      [](const std::exception&) { ADD_FAILURE() << "nothing was thrown"; });
  guarded = &tick;
  tick.Run();
  tick.Run();
  EXPECT_EQ(runs, 3);
}

}  // namespace
}  // namespace koyomaru
