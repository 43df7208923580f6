#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "formatting/pattern_formatter.h"
#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

// A kept pattern is rendered again and again; what it renders must follow every change of what
// it was compiled from: its text, the lead bytes, and the compound patterns of the settings.
class KeptPattern : public ::testing::Test {
 protected:
  std::string Render() {
    kept.RenderInto(stamp, July15(9, 5, 3),
                    FormatContext{formatter.settings, formatter.system, formatter.calendar});
    return stamp;
  }

  Formatter formatter;
  StampPattern kept;
  std::string stamp = "left over from before";
};

TEST_F(KeptPattern, CompilesAgainOnlyWhenTheTextChanges) {
  EXPECT_TRUE(kept.Set("hh:nn", formatter.system));
  EXPECT_EQ(Render(), "09:05");
  EXPECT_FALSE(kept.Set("hh:nn", formatter.system));
  EXPECT_EQ(Render(), "09:05");
  EXPECT_TRUE(kept.Set("yyyy/mm/dd", formatter.system));
  EXPECT_EQ(Render(), "1998/07/15");
  // Text after a NUL renders nothing, but it is part of what was set.
  EXPECT_TRUE(kept.Set(std::string("yyyy\0x", 6), formatter.system));
  EXPECT_EQ(Render(), "1998");
  EXPECT_TRUE(kept.Set("", formatter.system));
  EXPECT_EQ(Render(), "7/15/98 9:05:03 am");
}

TEST_F(KeptPattern, CompilesAgainWhenTheLeadBytesChange) {
  kept.Set("h\x8E\x9Em", formatter.system);
  EXPECT_EQ(Render(), "97");  // 時 vanishes and the m reads as the month
  SystemLocale singleByte;
  EXPECT_TRUE(kept.Set("h\x8E\x9Em", singleByte));
  EXPECT_EQ(kept.Render(July15(9, 5, 3),
                        FormatContext{formatter.settings, singleByte, formatter.calendar}),
            "9\x8E\x9E"
            "5");
}

TEST_F(KeptPattern, FollowsTheCompoundPatternsOfTheSettings) {
  kept.Set("ddddd|dddddd|t|tt|c", formatter.system);
  EXPECT_EQ(Render(), "7/15/98|July 15, 1998|9:05 am|9:05:03 am|7/15/98 9:05:03 am");
  formatter.settings.shortDatePattern = "yyyy-mm-dd";
  formatter.settings.longDatePattern = "";
  formatter.settings.shortTimePattern = "hh'h'";
  formatter.settings.longTimePattern = "hh:nn:ss";
  EXPECT_EQ(Render(), "1998-07-15||09h|09:05:03|1998-07-15 09:05:03");
}

// The stamp is written over the one before, so a calendar that fails midway by throwing leaves
// an empty stamp, never the new one's start over the old one's end.
TEST_F(KeptPattern, ACalendarThatThrowsLeavesNoMixOfTwoStamps) {
  class ThrowingCalendar final : public CalendarService {
   public:
    std::optional<std::string> Query(const CivilDate&, std::string_view) override {
      throw std::runtime_error("the calendar is gone");
    }
  } calendar;
  kept.Set("yyyy/mm/dd gg", formatter.system);
  EXPECT_THROW(kept.RenderInto(stamp, July15(9, 5, 3),
                               FormatContext{formatter.settings, formatter.system, calendar}),
               std::runtime_error);
  EXPECT_EQ(stamp, "");
  EXPECT_EQ(Render(), "1998/07/15 平成");
}

}  // namespace
}  // namespace koyomaru::testing
