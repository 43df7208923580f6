/*
 * Checks that LocaleCalendarService passes a date and picture on to its locale source and hands
 * back the answer, or nullopt on failure. The first two tests call Query directly on a fake
 * source; the last two load a locale and run era tokens through RenderPattern, so that loaded
 * values and calendar answers meet.
 */
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "formatting/locale/locale_calendar_service.h"
#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

struct Asked {
  LocaleId locale;
  int year, month, day;
  // An owned copy, because the callback receives only a view, which need not outlive the call.
  std::string picture;
};

TEST(LocaleCalendarServiceTest, AsksWithTheThreadLocaleOfEachCall) {
  FakeLocaleSource source;
  std::vector<Asked> asked;
  source.calendar = [&](LocaleId locale, const CivilDate& date, std::string_view picture) {
    asked.push_back(Asked{locale, date.year, date.month, date.day, std::string(picture)});
    return std::optional<std::string>("answer");
  };
  LocaleCalendarService calendar(source);

  source.threadLocale = kJapaneseLocale;
  EXPECT_EQ(calendar.Query(CivilDate{2019, 5, 1}, "gg"), "answer");
  // Changed after the service was built and used: a locale remembered from either moment would
  // fail the check on asked[1].
  source.threadLocale = 0x0404;
  EXPECT_EQ(calendar.Query(CivilDate{1998, 7, 15}, "yyyy"), "answer");

  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(asked[0].locale, kJapaneseLocale);
  EXPECT_EQ(asked[0].picture, "gg");
  EXPECT_EQ(asked[1].locale, 0x0404u);
  EXPECT_EQ(asked[1].year, 1998);
  EXPECT_EQ(asked[1].month, 7);
  EXPECT_EQ(asked[1].day, 15);
  EXPECT_EQ(asked[1].picture, "yyyy");
}

TEST(LocaleCalendarServiceTest, FailureAndTheLongestAnswer) {
  FakeLocaleSource source;
  LocaleCalendarService calendar(source);
  // The fake has no calendar function yet and returns 0, which must come back as nullopt.
  EXPECT_EQ(calendar.Query(CivilDate{2019, 5, 1}, "gg"), std::nullopt);

  source.calendar = [](LocaleId, const CivilDate&, std::string_view picture) {
    return std::optional<std::string>(std::string(picture == "gg" ? 255 : 256, 'x'));
  };
  EXPECT_EQ(calendar.Query(CivilDate{2019, 5, 1}, "gg"), std::string(255, 'x'));
  EXPECT_EQ(calendar.Query(CivilDate{2019, 5, 1}, "yy"), std::nullopt)
      << "256 bytes and a NUL do not fit the 256-byte buffer";
}

// The era tokens through the formatter, with what the locale load put in the system values.
TEST_F(LocaleLoadTest, OneLetterEraIsTheFirstDoubleByteCharacterOnlyInJapanese) {
  // Ignores the locale, so the change from 平 to 平成 below comes from what Load stored, not from a
  // different calendar answer.
  source.calendar = [](LocaleId, const CivilDate&, std::string_view picture) {
    return std::optional<std::string>(picture == "gg" ? "平成" : "10");
  };
  LocaleCalendarService calendar(source);

  MakeJapanese();
  Load();
  EXPECT_EQ(RenderPattern("ge/m/d gg", At(1998, 7, 15), FormatContext{settings, system, calendar}),
            "平10/7/15 平成");

  source.threadLocale = kEnglishLocale;
  Load();
  EXPECT_EQ(RenderPattern("ge/m/d", At(1998, 7, 15), FormatContext{settings, system, calendar}),
            "平成10/7/15");
}

// With no calendar function set, the era name and year vanish while the separators stay: "ge/m/d"
// leaves "/7/15".
TEST_F(LocaleLoadTest, FailingCalendarMakesEraTokensAddNothing) {
  MakeJapanese();
  Load();
  LocaleCalendarService calendar(source);

  EXPECT_EQ(RenderPattern("gggee/mm/dd(aaa) ge/m/d", At(1998, 7, 15),
                          FormatContext{settings, system, calendar}),
            "/07/15(Wed) /7/15");
}

}  // namespace
}  // namespace koyomaru::testing
