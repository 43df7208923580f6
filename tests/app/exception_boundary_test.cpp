#include "platform/exception_boundary.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"

namespace koyomaru {
namespace {

TEST(RunGuarded, HandsWhatTheActionThrowsToTheReporterAndNothingFurther) {
  std::vector<std::string> reported;
  const ErrorReporter report = [&](const std::exception& error) {
    reported.push_back(error.what());
  };
  EXPECT_TRUE(RunGuarded(report, [] {}));
  EXPECT_FALSE(RunGuarded(report, [] { throw EOutOfMemory("メモリが不足しています"); }));
  EXPECT_FALSE(RunGuarded(report, [] { throw 42; }));
  EXPECT_EQ(reported, (std::vector<std::string>{"メモリが不足しています", "不明な例外"}));
  // Without a reporter the error goes nowhere, and still not through the caller.
  EXPECT_FALSE(RunGuarded({}, [] { throw Exception("x"); }));
}

}  // namespace
}  // namespace koyomaru
