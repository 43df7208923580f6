/*
 * Checks what the era tokens g and e render when the calendar service answers with fixed texts or
 * fails. The table tests build a new Formatter for each case and change its system or fake
 * calendar before rendering, because the context is put together at that call. The fake also
 * records its queries, which shows the picture a token asks for and how often.
 */
#include <gtest/gtest.h>

#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

struct EraCase {
  int primaryLanguage;
  int subLanguage;
  const char* eraName;
  const char* pattern;
  const char* want;
};

TEST(EraTokens, EraNameByLanguage) {
  // A single g shortens the name by language. Japanese keeps the first character, while under the
  // Traditional Chinese sublanguage the four-character names lose their first two and those of two
  // or five characters come back whole.
  const EraCase cases[] = {
      {kLangJapanese, 1, "平成", "g", "平"},
      {kLangJapanese, 1, "平成", "gg", "平成"},
      {kLangJapanese, 1, "平成", "ggg", "平成"},
      {kLangJapanese, 1, "Heisei", "g", "H"},
      {kLangJapanese, 1, "ｶﾅ", "g", "ｶ"},
      {kLangEnglish, 1, "平成", "g", "平成"},
      {kLangEnglish, 1, "平成", "gg", "平成"},
      {kLangKorean, 1, "平成", "g", "平成"},
      {kLangChinese, kSubLangChineseTraditional, "中華民國", "g", "民國"},
      {kLangChinese, kSubLangChineseTraditional, "中華民國", "gg", "中華民國"},
      {kLangChinese, kSubLangChineseTraditional, "ab民國", "g", "民國"},
      {kLangChinese, kSubLangChineseTraditional, "民國", "g", "民國"},
      {kLangChinese, kSubLangChineseTraditional, "中華民國x", "g", "中華民國x"},
      {kLangChinese, 2, "中華民國", "g", "中華民國"},
      {kLangJapanese, 1, "", "g[gg]", "[]"},
  };
  for (const EraCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    SCOPED_TRACE(c.eraName);
    Formatter formatter;
    formatter.system.primaryLanguage = c.primaryLanguage;
    formatter.system.subLanguage = c.subLanguage;
    formatter.calendar.eraName = c.eraName;
    EXPECT_EQ(formatter.Render(c.pattern, July15(9, 5, 3)), c.want);
  }
}

TEST(EraTokens, YearWithinTheEra) {
  struct YearCase {
    const char* twoDigits;
    const char* full;
    const char* pattern;
    const char* want;
    const char* picture;
  };
  // Both e and ee ask for "yy", and e drops one leading zero: "05" gives 5, and "00" still leaves
  // 0. From three letters on the picture is "yyyy" and the answer is shown as it comes.
  const YearCase cases[] = {
      {"05", "5", "e", "5", "yy"},           {"10", "10", "e", "10", "yy"},
      {"05", "5", "ee", "05", "yy"},         {"10", "10", "ee", "10", "yy"},
      {"05", "0005", "eee", "0005", "yyyy"}, {"05", "0005", "eeeee", "0005", "yyyy"},
      {"00", "0", "e", "0", "yy"},           {"", "", "e", "", "yy"},
  };
  for (const YearCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    SCOPED_TRACE(c.twoDigits);
    Formatter formatter;
    formatter.calendar.twoDigitYear = c.twoDigits;
    formatter.calendar.fullYear = c.full;
    EXPECT_EQ(formatter.Render(c.pattern, July15(9, 5, 3)), c.want);
    ASSERT_EQ(formatter.calendar.calls.size(), 1u);
    EXPECT_EQ(formatter.calendar.calls[0].picture, c.picture);
  }
}

TEST(EraTokens, FailingServiceAddsNothingAndIsAskedEveryTime) {
  Formatter formatter;
  formatter.calendar.fails = true;
  EXPECT_EQ(formatter.Render("ggge/m/d", July15(9, 5, 3)), "/7/15");
  EXPECT_EQ(formatter.Render("g e gg ee", July15(9, 5, 3)), "   ");
  // Two queries come from ggg and e in the first pattern, four from g, e, gg and ee in the second.
  EXPECT_EQ(formatter.calendar.calls.size(), 6u);

  FailingCalendarService failing;
  Formatter defaults;
  EXPECT_EQ(RenderPattern("gggee/mm/dd(aaa)", July15(9, 5, 3),
                          FormatContext{defaults.settings, defaults.system, failing}),
            "/07/15(Wed)");
}

}  // namespace
}  // namespace koyomaru::testing
