/*
 * Loads the settings through the real Win32 source and compares them with what a Japanese system
 * answers. Each test starts from a fresh load made in SetUp, which first insists on the Japanese
 * thread locale. Beyond the loaded values, the tests cover a refresh back to the user default and
 * the calendar service, whose answers are compared with direct GetDateFormatA calls.
 */
#include <windows.h>

#include <string>

#include <gtest/gtest.h>

#include "base/system_locale.h"
#include "formatting/format_settings.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_win.h"

namespace koyomaru::testing {
namespace {

// These run under Wine with LANG=ja_JP.UTF-8: thread locale 0x411, code page 932.
class Win32LocaleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // A fatal failure here also skips the test body, so a wrong environment gives this one message
    // and not a row of mismatches.
    ASSERT_EQ(GetThreadLocale(), 0x0411u) << "run under LANG=ja_JP.UTF-8";
    LoadLocale(source, settings, system);
  }

  Win32LocaleSource source;
  FormatSettings settings;
  SystemLocale system;
};

TEST_F(Win32LocaleTest, JapaneseSystemValues) {
  EXPECT_EQ(system.primaryLanguage, kLangJapanese);
  EXPECT_EQ(system.subLanguage, 1);
  EXPECT_TRUE(system.doubleByte);
  EXPECT_EQ(system.leadBytes, Cp932LeadBytes());
}

TEST_F(Win32LocaleTest, JapaneseNamesSeparatorsAndPatterns) {
  EXPECT_EQ(settings.longDayNames[0], "日曜日");
  EXPECT_EQ(settings.longDayNames[1], "月曜日");
  EXPECT_EQ(settings.longDayNames[6], "土曜日");
  EXPECT_EQ(settings.shortDayNames[1], "月");
  EXPECT_EQ(settings.longMonthNames[0], "1月");
  EXPECT_EQ(settings.shortMonthNames[11], "12月");
  EXPECT_EQ(settings.timeAmString, "午前");
  EXPECT_EQ(settings.timePmString, "午後");
  EXPECT_EQ(settings.dateSeparator, '/');
  EXPECT_EQ(settings.timeSeparator, ':');
  // The system's short date has single M and d, unlike the yyyy/MM/dd that ICU gives for ja_JP.
  EXPECT_EQ(settings.shortDatePattern, "yyyy/M/d");
  EXPECT_EQ(settings.longDatePattern, "yyyy年M月d日dddd");
  EXPECT_EQ(settings.shortTimePattern, "h:mm");
  EXPECT_EQ(settings.longTimePattern, "h:mm:ss");
}

TEST_F(Win32LocaleTest, RefreshGoesBackToTheUserDefaultAndReadsTheSamePatterns) {
  // The copy is taken before two fields are spoiled, so the refresh must write them again for the
  // comparisons to hold.
  const FormatSettings loaded = settings;
  settings.dateSeparator = '-';
  settings.shortDatePattern = "x";

  RefreshLocale(source, settings, system);

  EXPECT_EQ(GetThreadLocale(), 0x0411u);
  EXPECT_EQ(settings.dateSeparator, loaded.dateSeparator);
  EXPECT_EQ(settings.shortDatePattern, loaded.shortDatePattern);
  EXPECT_EQ(settings.shortTimePattern, loaded.shortTimePattern);
}

// Wine's GetDateFormatA ignores the alternative calendar (西暦 and the Gregorian year), so the
// service is held to whatever the system answers rather than to the imperial eras.
TEST_F(Win32LocaleTest, CalendarServiceAnswersWhatGetDateFormatAnswers) {
  // Hides the fixture's source, so the calendar works on one that took no part in the load.
  Win32LocaleSource source;
  LocaleCalendarService calendar(source);
  const CivilDate dates[] = {
      {2019, 5, 1}, {2019, 4, 30}, {1989, 1, 8}, {1989, 1, 7}, {1998, 7, 15}};
  for (const CivilDate& date : dates) {
    for (const char* picture : {"gg", "yy", "yyyy"}) {
      // The time parts stay zero, since the pictures ask only for the era and the year.
      SYSTEMTIME time{};
      time.wYear = static_cast<WORD>(date.year);
      time.wMonth = static_cast<WORD>(date.month);
      time.wDay = static_cast<WORD>(date.day);
      char buffer[256] = {};
      const int written = GetDateFormatA(GetThreadLocale(), DATE_USE_ALT_CALENDAR, &time, picture,
                                         buffer, sizeof buffer);
      SCOPED_TRACE(std::to_string(date.year) + "-" + std::to_string(date.month) + "-" +
                   std::to_string(date.day) + " " + picture + " -> " + buffer);
      // GetDateFormatA returns 0 on failure; without this stop, an empty buffer would be taken for
      // the expected answer.
      ASSERT_NE(written, 0);
      EXPECT_EQ(calendar.Query(date, picture), std::string(buffer));
    }
  }
}

}  // namespace
}  // namespace koyomaru::testing
