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

// The separators are written into the kept pattern's text, so a change of the settings' must
// reach every one of them, wherever it stands among the literals, and the compound patterns'
// too. A separator that is a lead byte goes in on its own rather than with the bytes after it.
TEST_F(KeptPattern, FollowsTheSeparatorsOfTheSettings) {
  kept.Set("/yy/mm/dd'x' hh:nn:|ddddd", formatter.system);
  EXPECT_EQ(Render(), "/98/07/15x 09:05:|7/15/98");
  formatter.settings.dateSeparator = '-';
  formatter.settings.timeSeparator = '.';
  EXPECT_EQ(Render(), "-98-07-15x 09.05.|7-15-98");
  formatter.settings.dateSeparator = '\x81';
  EXPECT_EQ(Render(),
            "\x81"
            "98\x81"
            "07\x81"
            "15x 09.05.|7\x81"
            "15\x81"
            "98");
}

// A kept pattern keeps the day of the stamp before; a moment of any other day, later or
// earlier, must be rendered as if it were the first.
TEST_F(KeptPattern, FollowsTheMomentFromDayToDay) {
  const struct {
    Moment moment;
    const char* stamp;
  } cases[] = {
      {July15(9, 5, 3), "1998/07/15 Wed 09:05:03"},
      {July15(23, 59, 59, 999), "1998/07/15 Wed 23:59:59"},
      {July15(0, 0, 0) + 0.99999999537, "1998/07/16 Thu 00:00:00"},  // 23:59:59.9996
      {July15(0, 0, 0), "1998/07/15 Wed 00:00:00"},
      {0.0, "1899/12/30 Sat 00:00:00"},  // the day a new pattern starts from
      {-0.25, "1899/12/29 Fri 18:00:00"},
      {-1.75, "1899/12/28 Thu 06:00:00"},
      {0.5, "1899/12/30 Sat 12:00:00"},
      {2958465.99998843, "9999/12/31 Fri 23:59:59"},
      {-693593.0, "0001/01/01 Mon 00:00:00"},
      {July15(9, 5, 3), "1998/07/15 Wed 09:05:03"},
  };
  const FormatContext context{formatter.settings, formatter.system, formatter.calendar};
  kept.Set("yyyy/mm/dd ddd hh:nn:ss", formatter.system);
  for (const auto& c : cases) {
    kept.RenderInto(stamp, c.moment, context);
    EXPECT_EQ(stamp, c.stamp) << c.moment;
  }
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
