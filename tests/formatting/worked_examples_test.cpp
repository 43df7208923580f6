/*
 * Renders many patterns for one day, July 15, 1998, and compares the results with fixed text.
 * Nearly all cases go through one helper that renders at 9:05:03 and again at 21:05:03, so date
 * tokens must agree while hours and markers may differ. The formatter fixture supplies the
 * settings and a fake era calendar, which can be made to fail and which records the questions it
 * is asked.
 */
#include <gtest/gtest.h>

#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

struct DayCase {
  const char* pattern;
  const char* at0905;
  const char* at2105;
};

// The formatter comes by reference, so the settings and calendar state a test has prepared are the
// ones used.
void ExpectStamps(Formatter& formatter, const DayCase& c) {
  SCOPED_TRACE(c.pattern);
  EXPECT_EQ(formatter.Render(c.pattern, July15(9, 5, 3)), c.at0905);
  EXPECT_EQ(formatter.Render(c.pattern, July15(21, 5, 3)), c.at2105);
}

// The era presets, with an era service answering 平成 and 10, and with one that fails.
struct EraPreset {
  const char* pattern;
  const char* withEra;
  const char* withoutEra;
};

// 1998 is Heisei 10. When the era service fails, the g and e tokens write nothing but the
// separators stay, so ge/m/d becomes /7/15. Patterns without era tokens have the same text in both
// columns.
constexpr EraPreset kEraPresets[] = {
    {"yyyy/mm/dd", "1998/07/15", "1998/07/15"},
    {"yy/mm/dd", "98/07/15", "98/07/15"},
    {"yy/m/d", "98/7/15", "98/7/15"},
    {"ge/m/d", "平10/7/15", "/7/15"},
    {"gee/mm/dd", "平10/07/15", "/07/15"},
    {"ggge/m/d", "平成10/7/15", "/7/15"},
    {"gggee/mm/dd", "平成10/07/15", "/07/15"},
    {"yyyy/mm/dd(aaa)", "1998/07/15(Wed)", "1998/07/15(Wed)"},
    {"yy/mm/dd(aaa)", "98/07/15(Wed)", "98/07/15(Wed)"},
    {"yy/m/d(aaa)", "98/7/15(Wed)", "98/7/15(Wed)"},
    {"ge/m/d(aaa)", "平10/7/15(Wed)", "/7/15(Wed)"},
    {"gee/mm/dd(aaa)", "平10/07/15(Wed)", "/07/15(Wed)"},
    {"ggge/m/d(aaa)", "平成10/7/15(Wed)", "/7/15(Wed)"},
    {"gggee/mm/dd(aaa)", "平成10/07/15(Wed)", "/07/15(Wed)"},
    {"yyyy/mm/dd(aaaa)", "1998/07/15(Wednesday)", "1998/07/15(Wednesday)"},
    {"yy/mm/dd(aaaa)", "98/07/15(Wednesday)", "98/07/15(Wednesday)"},
    {"yy/m/d(aaaa)", "98/7/15(Wednesday)", "98/7/15(Wednesday)"},
    {"ge/m/d(aaaa)", "平10/7/15(Wednesday)", "/7/15(Wednesday)"},
    {"gee/mm/dd(aaaa)", "平10/07/15(Wednesday)", "/07/15(Wednesday)"},
    {"ggge/m/d(aaaa)", "平成10/7/15(Wednesday)", "/7/15(Wednesday)"},
    {"gggee/mm/dd(aaaa)", "平成10/07/15(Wednesday)", "/07/15(Wednesday)"},
};

TEST(PresetPatterns, DatePresetsWithAndWithoutAnEraCalendar) {
  Formatter withEra;
  Formatter failing;
  failing.calendar.fails = true;
  for (const EraPreset& preset : kEraPresets) {
    // These patterns hold no time token, so one expected text serves for both times of day.
    ExpectStamps(withEra, DayCase{preset.pattern, preset.withEra, preset.withEra});
    ExpectStamps(failing, DayCase{preset.pattern, preset.withoutEra, preset.withoutEra});
  }
}

// The token n means minutes wherever it stands, even right after a literal. Without an am/pm
// marker the hour runs to 23, so 21 stays 21.
TEST(PresetPatterns, TimePresets) {
  const DayCase cases[] = {
      {"h:n", "9:5", "21:5"},
      {"hhnn", "0905", "2105"},
      {"h\"時\"n\"分\"s\"秒\"", "9時5分3秒", "21時5分3秒"},
      {"hh\"時\"nn\"分\"ss\"秒\"", "09時05分03秒", "21時05分03秒"},
  };
  Formatter formatter;
  for (const DayCase& c : cases) ExpectStamps(formatter, c);
}

TEST(PresetPatterns, EraTokensAskForTheDateOfTheMoment) {
  Formatter formatter;
  formatter.Render("gggee/mm/dd", July15(21, 5, 3));
  // One call comes from ggg and one from ee; mm and dd ask nothing. The test must stop here on a
  // wrong count, since the calls are indexed below.
  ASSERT_EQ(formatter.calendar.calls.size(), 2u);
  for (const auto& call : formatter.calendar.calls) {
    EXPECT_EQ(call.date.year, 1998);
    EXPECT_EQ(call.date.month, 7);
    EXPECT_EQ(call.date.day, 15);
  }
  EXPECT_EQ(formatter.calendar.calls[0].picture, "gg");
  EXPECT_EQ(formatter.calendar.calls[1].picture, "yy");
}

// Whether m is a month or a minute depends on what precedes it: a quoted x after h keeps it a
// minute (9x5), an unquoted one makes it July (9x7). A marker turns 21 into 9 in "h:mm am/pm", but
// not with aaa in between. Overlong runs act like the longest form, a fifth a is written as a
// letter, and an empty pattern acts as c.
TEST(FurtherPatterns, BuiltInSettings) {
  const DayCase cases[] = {
      {"c", "7/15/98 9:05:03 am", "7/15/98 9:05:03 pm"},
      {"ddddd", "7/15/98", "7/15/98"},
      {"dddddd", "July 15, 1998", "July 15, 1998"},
      {"t", "9:05 am", "9:05 pm"},
      {"tt", "9:05:03 am", "9:05:03 pm"},
      {"hh:mm", "09:05", "21:05"},
      {"h:mm am/pm", "9:05 am", "9:05 pm"},
      {"h:mm AM/PM", "9:05 AM", "9:05 PM"},
      {"h:mm a/p", "9:05 a", "9:05 p"},
      {"h:mm ampm", "9:05 am", "9:05 pm"},
      {"h aaa am/pm", "9 Wed am", "21 Wed pm"},
      {"mmm mmmm", "Jul July", "Jul July"},
      {"ddd dddd aaa AAAA", "Wed Wednesday Wed Wednesday", "Wed Wednesday Wed Wednesday"},
      {"DdD", "151515", "151515"},
      {"yY", "9898", "9898"},
      {"yyy", "1998", "1998"},
      {"hxm", "9x7", "21x7"},
      {"h'x'm", "9x5", "21x5"},
      {"h年m", "97", "217"},
      {"\"abc", "abc", "abc"},
      {"aaaaa", "Wednesdaya", "Wednesdaya"},
      {"hhh:nnn:sss", "09:05:03", "21:05:03"},
      {"", "7/15/98 9:05:03 am", "7/15/98 9:05:03 pm"},
  };
  Formatter formatter;
  for (const DayCase& c : cases) ExpectStamps(formatter, c);
}

// What a Japanese locale puts into the settings reaches the compound tokens and the markers.
TEST(FurtherPatterns, JapaneseSettings) {
  Formatter formatter;
  // Capital M and H, as Windows writes them, are read like the small letters, and mm after H is
  // still minutes.
  formatter.settings.shortDatePattern = "yyyy/MM/dd";
  formatter.settings.longDatePattern = "yyyy'年'M'月'd'日'dddd";
  formatter.settings.timeAmString = "午前";
  formatter.settings.timePmString = "午後";
  formatter.settings.shortTimePattern = "H:mm";
  formatter.settings.longTimePattern = "H:mm:ss";
  // Day names count from Sunday and month names from January, both at 0, so 3 is Wednesday and 6
  // is July.
  formatter.settings.longDayNames[3] = "水曜日";
  formatter.settings.shortDayNames[3] = "水";
  formatter.settings.longMonthNames[6] = "7月";
  const DayCase cases[] = {
      {"c", "1998/07/15 9:05:03", "1998/07/15 21:05:03"},
      {"dddddd", "1998年7月15日水曜日", "1998年7月15日水曜日"},
      {"ampm h:nn", "午前 9:05", "午後 9:05"},
      {"yyyy/mm/dd(aaa) mmmm", "1998/07/15(水) 7月", "1998/07/15(水) 7月"},
      {"tt", "9:05:03", "21:05:03"},
  };
  for (const DayCase& c : cases) ExpectStamps(formatter, c);
}

}  // namespace
}  // namespace koyomaru::testing
