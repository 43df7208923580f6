/*
 * Checks that a scope guard runs its action once on normal exit and on an exception, and not at
 * all after Dismiss.
 */
#include "base/scope_guard.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace koyomaru {
namespace {

TEST(ScopeGuard, UndoesOnceOnEveryWayOutUnlessDismissed) {
  int undone = 0;
  {
    ScopeGuard guard([&] { ++undone; });
  }
  EXPECT_EQ(undone, 1) << "left normally";

  EXPECT_THROW(
      {
        ScopeGuard guard([&] { ++undone; });
        throw std::runtime_error("step failed");
      },
      std::runtime_error);
  EXPECT_EQ(undone, 2) << "left by an exception";

  {
    ScopeGuard guard([&] { ++undone; });
    guard.Dismiss();
  }
  // The count carries over, so 2 means nothing was added.
  EXPECT_EQ(undone, 2) << "dismissed";
}

}  // namespace
}  // namespace koyomaru
