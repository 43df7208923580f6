/*
 * Checks how the locale load rewrites the system's date pictures into the formatter's own
 * patterns, depending on calendar type and language. Each table row sets up the fake source,
 * loads, and compares both stored patterns. The last two tests cover pictures the test does not
 * supply, and the rendering of a rewritten picture.
 */
#include <string>

#include <gtest/gtest.h>

#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

struct PictureCase {
  const char* name;
  LocaleId locale;
  const char* calendarType;  // nullptr: the query fails
  const char* picture;
  const char* pattern;
  bool doubleByte = true;
};

class DatePictureTest : public LocaleLoadTest, public ::testing::WithParamInterface<PictureCase> {};

TEST_P(DatePictureTest, BothDatePicturesAreTranslated) {
  const PictureCase& c = GetParam();
  MakeJapanese();
  // Set after MakeJapanese so that the row's own value is the one in force.
  source.doubleByte = c.doubleByte;
  // Must come before the Answer calls, which file their text under the thread locale of that
  // moment.
  source.threadLocale = c.locale;
  if (c.calendarType) source.Answer(kLocaleICalendarType, c.calendarType);
  source.Answer(kLocaleSShortDate, c.picture);
  source.Answer(kLocaleSLongDate, c.picture);

  Load();

  EXPECT_EQ(settings.shortDatePattern, c.pattern);
  EXPECT_EQ(settings.longDatePattern, c.pattern);
}

// Types 3 to 5 rewrite era letters: "gg" becomes "ggg", and runs of one to five y become e, ee,
// eee, ee and eee. The other types drop g, except in English, where it stays. In the row "トg" the
// letter after ト is a lone g and stays one; were the trail byte counted as a letter, the two would
// make "gg" and grow to "ggg".
const PictureCase kPictureCases[] = {
    {"GregorianEnglishUnchanged", 0x0409, "1", "M/d/yy", "M/d/yy"},
    {"GregorianEnglishKeepsEraLetters", 0x0409, "1", "gg yyyy", "gg yyyy"},
    {"GregorianJapaneseDropsEraLetters", 0x0411, "1", "gg yyyy/MM/dd", " yyyy/MM/dd"},
    {"GregorianUpperCaseEraDropped", 0x0411, "1", "GgG yyyy", " yyyy"},
    {"GregorianChineseDropsEraLetters", 0x0404, "1", "gg yyyy", " yyyy"},
    {"GregorianKoreanDropsEraLetters", 0x0412, "1", "gg yyyy", " yyyy"},
    {"OtherGregorianTypeDropsEraLetters", 0x0411, "2", "ggyyyy", "yyyy"},
    {"CalendarQueryFailingCountsAsGregorian", 0x0411, nullptr, "ggyyyy", "yyyy"},
    {"CalendarTypeNotANumberCountsAsGregorian", 0x0411, "x", "ggyyyy", "yyyy"},
    {"JapaneseEraTwoLetterYear", 0x0411, "3", "gg yy/MM/dd", "ggg ee/MM/dd"},
    {"JapaneseEraFourLetterYear", 0x0411, "3", "yyyy/M/d", "ee/M/d"},
    {"JapaneseEraSingleLetters", 0x0411, "3", "g y/M/d", "g e/M/d"},
    {"ThreeLetterYear", 0x0411, "3", "yyy", "eee"},
    {"FiveLetterYear", 0x0411, "3", "yyyyy", "eee"},
    {"EraLettersIgnoreCase", 0x0411, "3", "GG YyYy", "ggg ee"},
    {"TaiwanEra", 0x0404, "4", "gg yyyy/MM/dd", "ggg ee/MM/dd"},
    {"KoreaEra", 0x0412, "5", "gg yy", "ggg ee"},
    {"EraCalendarRewritesWhateverTheLanguage", 0x0409, "3", "gg yyyy", "ggg ee"},
    {"QuotedTextIsNotSpared", 0x0411, "3", "'yy'", "'ee'"},
    // ト is 0x83 0x67 ("g" as its second byte), エ 0x83 0x47 ("G"), 【 0x81 0x79 ("y").
    {"TrailByteGKeptWholeWhenEraLettersDrop", 0x0411, "1", "トエgyyyy", "トエyyyy"},
    {"TrailByteGKeptWholeInEraRewrite", 0x0411, "3", "トg", "トg"},
    {"TrailByteYKeptWholeInEraRewrite", 0x0411, "3", "【yyy", "【eee"},
    {"LoneLeadByteAtTheEnd", 0x0411, "3", "yy\x83", "ee\x83"},
    {"WithoutLeadBytesTheTrailByteIsALetter", 0x0411, "1", "ト", "\x83", false},
};
// The name becomes part of the test name, so it must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, DatePictureTest, ::testing::ValuesIn(kPictureCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The test itself answers only the calendar type; the year of the default pictures still turns
// into ee.
TEST_F(LocaleLoadTest, DefaultDatePicturesAreTranslatedToo) {
  MakeJapanese();
  source.Answer(kLocaleICalendarType, "3");

  Load();

  EXPECT_EQ(settings.shortDatePattern, "m/d/ee");
  EXPECT_EQ(settings.longDatePattern, "mmmm d, ee");
}

TEST_F(LocaleLoadTest, EraCalendarPicturesRenderTheEraOfTheCalendarService) {
  MakeJapanese();
  source.Answer(kLocaleICalendarType, "3");
  source.Answer(kLocaleSShortDate, "gg yy/MM/dd");
  struct Heisei final : CalendarService {
    std::optional<std::string> Query(const CivilDate&, std::string_view picture) override {
      return picture == "gg" ? "平成" : "10";
    }
  } heisei;

  Load();

  // "ddddd" stands for the short date pattern, here "ggg ee/MM/dd" after the load; the name and
  // the 10 come from the calendar service, the rest from the date.
  EXPECT_EQ(RenderPattern("ddddd", At(1998, 7, 15), FormatContext{settings, system, heisei}),
            "平成 10/07/15");
}

}  // namespace
}  // namespace koyomaru::testing
