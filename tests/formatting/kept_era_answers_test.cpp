#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/pattern_formatter.h"
#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

// The Japanese calendar around the change of era on 1 May 2019, with a key that says how long
// its answers hold; a key of 2 stands for a locale without an era calendar.
class EraBoundaryCalendar final : public CalendarService {
 public:
  std::optional<std::uint64_t> key = 1;
  bool fails = false;
  int queries = 0;

  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    ++queries;
    if (fails || key == 2u) return std::nullopt;
    const bool reiwa = date.year > 2019 || (date.year == 2019 && date.month >= 5);
    if (picture == "gg") return std::string(reiwa ? "令和" : "平成");
    return std::string(reiwa ? "01" : "31");
  }
  std::optional<std::uint64_t> AnswersKey() override { return key; }
};

Moment At(int year, int month, int day, int hour, int minute = 0, int second = 0) {
  return EncodeMoment(
      ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, 0}});
}

// A kept pattern with era tokens, rendered into a kept stamp as the menu renders it.
class KeptEraAnswers : public ::testing::Test {
 protected:
  KeptEraAnswers() { kept.Set("gggee/mm/dd gg e", formatter.system); }

  std::string Render(Moment moment, CalendarService& service) {
    kept.RenderInto(stamp, moment, FormatContext{formatter.settings, formatter.system, service});
    return stamp;
  }
  std::string Render(Moment moment) { return Render(moment, calendar); }

  Formatter formatter;
  EraBoundaryCalendar calendar;
  StampPattern kept;
  std::string stamp;
};

TEST_F(KeptEraAnswers, AskedOnceADayAndAgainWhenTheDayChangesAcrossTheEraBoundary) {
  EXPECT_EQ(Render(At(2019, 4, 30, 9)), "平成31/04/30 平成 31");
  EXPECT_EQ(calendar.queries, 2) << "one query for each picture, however many tokens ask";
  EXPECT_EQ(Render(At(2019, 4, 30, 23, 59, 59)), "平成31/04/30 平成 31");
  EXPECT_EQ(calendar.queries, 2);

  EXPECT_EQ(Render(At(2019, 5, 1, 0)), "令和01/05/01 令和 1");
  EXPECT_EQ(calendar.queries, 4);
  // Back to the day before, as a clock set back would go.
  EXPECT_EQ(Render(At(2019, 4, 30, 12)), "平成31/04/30 平成 31");
  EXPECT_EQ(calendar.queries, 6);
}

TEST_F(KeptEraAnswers, AskedAgainWhenTheKeyOrTheServiceChanges) {
  EXPECT_EQ(Render(At(2019, 5, 1, 9)), "令和01/05/01 令和 1");
  calendar.key = 2;  // the locale changed under the same day
  EXPECT_EQ(Render(At(2019, 5, 1, 9)), "/05/01  ");

  calendar.key = 1;
  EraBoundaryCalendar other;
  EXPECT_EQ(Render(At(2019, 5, 1, 9), other), "令和01/05/01 令和 1");
  EXPECT_EQ(other.queries, 2);
}

TEST_F(KeptEraAnswers, FailedQueriesAndServicesWithoutAKeyAreAskedAtEveryToken) {
  calendar.fails = true;
  EXPECT_EQ(Render(At(2019, 5, 1, 9)), "/05/01  ");
  EXPECT_EQ(calendar.queries, 4);
  calendar.fails = false;
  EXPECT_EQ(Render(At(2019, 5, 1, 9)), "令和01/05/01 令和 1") << "a failure is not kept";

  calendar.key = std::nullopt;
  calendar.queries = 0;
  Render(At(2019, 5, 1, 9));
  Render(At(2019, 5, 1, 9));
  EXPECT_EQ(calendar.queries, 8);
}

}  // namespace
}  // namespace koyomaru::testing
