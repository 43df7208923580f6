/*
 * Runs the ICU-backed locale source on real ICU data. A small holder loads one named locale
 * through LoadLocale and then renders stamps with an era calendar built on the same source. The
 * tests compare the loaded fields with fixed expectations, check the rendered eras on both sides
 * of their boundaries, and call the source directly to see which locale ids it answers.
 */
#include <string>

#include <gtest/gtest.h>

#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

// A locale loaded from ICU the way the stamp command loads it, with its era calendar.
struct IcuLocale {
  // All members are built before this body runs, so calendar is already tied to source when the
  // settings are filled in.
  explicit IcuLocale(const char* name) : source(name) { LoadLocale(source, settings, system); }

  std::string Render(std::string_view pattern, Moment moment) {
    return RenderPattern(pattern, moment, FormatContext{settings, system, calendar});
  }

  // Must stay ahead of calendar: members are built in declaration order, and calendar is built
  // from source.
  IcuLocaleSource source;
  FormatSettings settings;
  SystemLocale system;
  LocaleCalendarService calendar{source};
};

TEST(IcuLocaleSourceTest, JapaneseAnswersLikeWindows) {
  IcuLocale ja("ja_JP");

  EXPECT_EQ(ja.system.primaryLanguage, kLangJapanese);
  EXPECT_EQ(ja.system.subLanguage, 1);
  EXPECT_TRUE(ja.system.doubleByte);
  EXPECT_EQ(ja.system.leadBytes, Cp932LeadBytes());
  EXPECT_EQ(ja.settings.dateSeparator, '/');
  EXPECT_EQ(ja.settings.timeSeparator, ':');
  EXPECT_EQ(ja.settings.shortDatePattern, "yyyy/MM/dd");
  EXPECT_EQ(ja.settings.longDatePattern, "yyyy年M月d日dddd");
  EXPECT_EQ(ja.settings.shortTimePattern, "h:mm");
  EXPECT_EQ(ja.settings.longTimePattern, "h:mm:ss");
  EXPECT_EQ(ja.settings.timeAmString, "午前");
  EXPECT_EQ(ja.settings.timePmString, "午後");
  EXPECT_EQ(ja.settings.shortMonthNames[0], "1月");
  EXPECT_EQ(ja.settings.longMonthNames[11], "12月");
  EXPECT_EQ(ja.settings.shortDayNames[0], "日");
  EXPECT_EQ(ja.settings.longDayNames[1], "月曜日");
  EXPECT_EQ(ja.settings.longDayNames[6], "土曜日");
  // The long time pattern has no AMPM, so its h prints hour 21 as 21 and not as 9.
  EXPECT_EQ(ja.Render("c", At(1998, 7, 15, 21, 5, 3)), "1998/07/15 21:05:03");
}

TEST(IcuLocaleSourceTest, EnglishAnswersAndHasNoEraCalendar) {
  IcuLocale en("en_US");

  EXPECT_EQ(en.system.primaryLanguage, kLangEnglish);
  EXPECT_EQ(en.settings.shortDatePattern, "M/d/yy");
  EXPECT_EQ(en.settings.longDatePattern, "dddd, MMMM d, yyyy");
  EXPECT_EQ(en.settings.shortTimePattern, "h:mm AMPM");
  EXPECT_EQ(en.settings.timeAmString, "AM");
  EXPECT_EQ(en.settings.shortMonthNames[2], "Mar");
  EXPECT_EQ(en.settings.longDayNames[0], "Sunday");
  // Without an era both ggg and ee print nothing, so the text starts at the first slash.
  EXPECT_EQ(en.Render("gggee/mm/dd(aaa) c", At(2019, 5, 1, 9)), "/05/01(Wed) 5/1/19 9:00:00 AM");
}

TEST(IcuLocaleSourceTest, JapaneseErasAcrossTheirBoundaries) {
  IcuLocale ja("ja_JP");
  struct Case {
    int year, month, day;
    const char* full;   // gggee/mm/dd(aaa)
    const char* brief;  // ge/m/d
  };
  // Rows come in pairs, the first day of an era and the day before it. 1989-01-07 is year 64 of 昭和
  // (1989 - 1925) and the next day is year 1 of 平成 (1989 - 1988). Before 明治 starts, neither a name
  // nor a year is printed.
  const Case cases[] = {
      {2019, 5, 1, "令和01/05/01(水)", "令1/5/1"},
      {2019, 4, 30, "平成31/04/30(火)", "平31/4/30"},
      {1989, 1, 8, "平成01/01/08(日)", "平1/1/8"},
      {1989, 1, 7, "昭和64/01/07(土)", "昭64/1/7"},
      {1926, 12, 25, "昭和01/12/25(土)", "昭1/12/25"},
      {1926, 12, 24, "大正15/12/24(金)", "大15/12/24"},
      {1912, 7, 30, "大正01/07/30(火)", "大1/7/30"},
      {1912, 7, 29, "明治45/07/29(月)", "明45/7/29"},
      {1868, 9, 8, "明治01/09/08(火)", "明1/9/8"},
      {1868, 9, 7, "/09/07(月)", "/9/7"},
  };
  for (const Case& c : cases) {
    const Moment moment = At(c.year, c.month, c.day);
    SCOPED_TRACE(c.brief);
    EXPECT_EQ(ja.Render("gggee/mm/dd(aaa)", moment), c.full);
    EXPECT_EQ(ja.Render("ge/m/d", moment), c.brief);
  }
  EXPECT_EQ(ja.Render("eee", At(2019, 5, 1)), "1") << "the full form has no leading zero";
  EXPECT_EQ(ja.Render("eee", At(2019, 4, 30)), "31");
}

TEST(IcuLocaleSourceTest, KnowsLocalesWhoseLanguageHasDataOfItsOwn) {
  EXPECT_TRUE(IcuHasLocaleData("ja_JP"));
  EXPECT_TRUE(IcuHasLocaleData("en_US"));
  EXPECT_TRUE(IcuHasLocaleData("de"));
  // ICU falls back to other data for a name it does not know, so merely opening a locale would not
  // reveal this.
  EXPECT_FALSE(IcuHasLocaleData("xx_YY"));
}

TEST(IcuLocaleSourceTest, OnlyTheThreadAndUserDefaultLocalesAnswer) {
  IcuLocaleSource source("ja_JP");
  std::array<char, 256> buffer{};
  EXPECT_GT(source.LocaleInfo(0x0411, kLocaleS1159, buffer), 0);
  EXPECT_GT(source.LocaleInfo(kLocaleUserDefault, kLocaleS1159, buffer), 0);
  // The source was opened for 0x0411, so a query for English returns 0, the failure result, while
  // a success returns a positive length.
  EXPECT_EQ(source.LocaleInfo(0x0409, kLocaleS1159, buffer), 0);
  EXPECT_EQ(source.AltCalendarDate(0x0409, CivilDate{2019, 5, 1}, "gg", buffer), 0);

  source.SetThreadLocale(0x0409);
  EXPECT_EQ(source.ThreadLocale(), 0x0411u) << "an unknown locale leaves the thread as it was";
}

}  // namespace
}  // namespace koyomaru::testing
