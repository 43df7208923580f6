/*
 * Checks what RefreshLocale reads again and what it leaves alone. SetUp loads a Japanese locale
 * and then points the user default at English while the thread is still Japanese; each test then
 * calls the refresh and looks at the fields, stamps or recorded queries. Separators and patterns
 * must follow the new locale, while names, language and lead bytes stay as first loaded. Era text
 * must follow the thread locale too, even in a pattern that was kept.
 */
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "formatting/locale/locale_calendar_service.h"
#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

// Starts Japanese, then the user's regional settings change to a locale with "-" and English.
class RefreshLocaleTest : public LocaleLoadTest {
 protected:
  // 平成10 for every day, from the Japanese locale only.
  void AnswerEraOnlyInJapanese() {
    source.calendar = [](LocaleId locale, const CivilDate&,
                         std::string_view picture) -> std::optional<std::string> {
      if (locale != kJapaneseLocale) return std::nullopt;
      return picture == "gg" ? "平成" : "10";
    };
  }

  void SetUp() override {
    MakeJapanese();
    source.Answer(kLocaleSDate, "/");
    source.Answer(kLocaleSShortDate, "yyyy/MM/dd");
    source.Answer(kLocaleSAbbrevMonthName1 + 6, "7月");
    source.Answer(kLocaleSAbbrevDayName1 + 2, "水");
    source.Answer(kLocaleITime, "1");
    Load();
    // Drops the queries of the first load, so the tests see only those made by the refresh.
    source.infoCalls.clear();

    source.userDefault = kEnglishLocale;
    // The thread is still Japanese at this point, so the English answers are written straight into
    // the table for that locale.
    auto& english = source.answers[kEnglishLocale];
    english[kLocaleSDate] = "-";
    english[kLocaleSShortDate] = "dd/MM/yyyy";
    english[kLocaleSAbbrevMonthName1 + 6] = "Jul";
    english[kLocaleSAbbrevDayName1 + 2] = "Wed";
    english[kLocaleS1159] = "AM";
  }
};

TEST_F(RefreshLocaleTest, NewSeparatorsAndPatternsButStartUpNames) {
  RefreshLocale(source, settings, system);

  EXPECT_EQ(Render("yyyy/mm/dd mmm aaa", At(1998, 7, 15)), "1998-07-15 7月 水");
  // English has no answer for the clock, so the 12-hour default with its marker applies; the
  // Japanese 24-hour answer is not carried over.
  EXPECT_EQ(Render("ddddd t", At(1998, 7, 15, 9, 5)), "15-07-1998 9:05 AM");
  EXPECT_EQ(system.primaryLanguage, kLangJapanese) << "the system-locale step does not run again";
  EXPECT_EQ(system.leadBytes, Cp932LeadBytes());
}

TEST_F(RefreshLocaleTest, ThreadGoesBackToTheUserDefaultBeforeAnyQuery) {
  RefreshLocale(source, settings, system);

  // Exactly one call is expected, which also shows that the first load left the thread locale
  // alone.
  EXPECT_EQ(source.setThreadLocaleCalls, std::vector<LocaleId>{kLocaleUserDefault});
  ASSERT_FALSE(source.infoCalls.empty());
  for (const auto& call : source.infoCalls) {
    EXPECT_EQ(call.locale, kEnglishLocale);
    const bool nameQuery =
        call.type >= kLocaleSDayName1 && call.type < kLocaleSAbbrevMonthName1 + 12;
    EXPECT_FALSE(nameQuery) << "only the pattern step runs, LCTYPE " << call.type;
  }
}

TEST_F(RefreshLocaleTest, PatternStepRunsEvenWhenTheThreadKeepsItsLocale) {
  source.userDefault = kJapaneseLocale;  // SetThreadLocale changes nothing
  source.Answer(kLocaleSDate, ".");      // but the locale's own answer changed

  RefreshLocale(source, settings, system);

  EXPECT_EQ(Render("yyyy/mm/dd", At(1998, 7, 15)), "1998.07.15");
}

TEST_F(RefreshLocaleTest, FailingQueriesBringBackTheDefaultsNotTheOldAnswers) {
  // With no English answers left, every query of the refresh fails.
  source.answers.erase(kEnglishLocale);

  RefreshLocale(source, settings, system);

  EXPECT_EQ(settings.dateSeparator, '/');
  EXPECT_EQ(settings.shortDatePattern, "m/d/yy");
  EXPECT_EQ(settings.shortTimePattern, "h:mm AMPM");
  // Names are not read again, so the Japanese one survives even here.
  EXPECT_EQ(settings.shortMonthNames[6], "7月");
}

TEST_F(RefreshLocaleTest, CalendarServiceFollowsTheNewThreadLocaleAtOnce) {
  AnswerEraOnlyInJapanese();
  LocaleCalendarService calendar(source);
  const FormatContext context{settings, system, calendar};

  // 1998 is year 10 of 平成 (1998 - 1988). After the refresh the same service must ask for the
  // English thread locale, which has no era.
  EXPECT_EQ(RenderPattern("gggee", At(1998, 7, 15), context), "平成10");
  RefreshLocale(source, settings, system);
  EXPECT_EQ(RenderPattern("gggee", At(1998, 7, 15), context), "");
}

// The menu keeps its patterns, and with them the era answers of the day: the locale's change must
// show in the next stamp all the same.
TEST_F(RefreshLocaleTest, KeptPatternFollowsTheNewThreadLocaleAtOnce) {
  AnswerEraOnlyInJapanese();
  LocaleCalendarService calendar(source);
  const FormatContext context{settings, system, calendar};
  StampPattern kept;
  kept.Set("gggee", system);
  std::string stamp;

  kept.RenderInto(stamp, At(1998, 7, 15), context);
  EXPECT_EQ(stamp, "平成10");
  RefreshLocale(source, settings, system);
  // The moment is the same as before, so era answers kept by date alone would still print 平成10.
  kept.RenderInto(stamp, At(1998, 7, 15), context);
  EXPECT_EQ(stamp, "");
}

}  // namespace
}  // namespace koyomaru::testing
