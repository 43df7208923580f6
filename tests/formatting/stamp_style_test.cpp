/*
 * Renders date patterns under different stamp styles and compares the text. The table tests hand
 * their rows to one helper, which sends each row through a Japanese formatter's settings, system
 * and era data into RenderPattern. They cover digit styles, the special first-year sign of an era
 * and fiscal years. The last two tests leave the table and work at the 256-byte limit of a stamp:
 * one looks at where the output is cut, the other at what the pattern check reports about it.
 */
#include <gtest/gtest.h>

#include <string>

#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"
#include "tests/formatting/formatter_fixture.h"
#include "tests/formatting/japanese_eras_fixture.h"

namespace koyomaru::testing {
namespace {

constexpr DigitStyle kAscii = DigitStyle::kAscii;
constexpr DigitStyle kFull = DigitStyle::kFullWidth;
constexpr DigitStyle kKanji = DigitStyle::kKanji;
constexpr DigitStyle kDaiji = DigitStyle::kDaiji;

// The default time is 9:05:03, with one digit in each part, so a case that leaves it out still
// shows whether hours and minutes are padded.
Moment At(int year, int month, int day, int hour = 9, int minute = 5, int second = 3) {
  return EncodeMoment(
      ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, 0}});
}

// A Japanese system's format settings, as Windows gives them.
struct JapaneseFormatter {
  // Each instance owns its settings and system, so a test can replace one, as the cut test does
  // with the system, without touching other tests.
  FormatSettings settings = Japanese();
  SystemLocale system = Formatter::JapaneseSystem();
  JapaneseEras eras;

  static FormatSettings Japanese() {
    FormatSettings settings;
    settings.shortDatePattern = "yyyy/mm/dd";
    settings.longDatePattern = "yyyy\"年\"m\"月\"d\"日\"";
    // After an hour token mm means minutes, while the same letters in the short date pattern above
    // mean the month.
    settings.shortTimePattern = "h:mm";
    settings.longTimePattern = "h:mm:ss";
    settings.timeAmString = "午前";
    settings.timePmString = "午後";
    for (int month = 1; month <= 12; ++month) {
      // Index 0 is January. The names hold ASCII digits on purpose: a digit style has to reach
      // into them, turning 3月 into 三月.
      settings.shortMonthNames[month - 1] = std::to_string(month) + "月";
      settings.longMonthNames[month - 1] = std::to_string(month) + "月";
    }
    settings.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    settings.longDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
    return settings;
  }

  std::string Render(std::string_view pattern, Moment moment, const StampStyle& style) {
    // The context is built anew for each call, so a change to the members between two calls takes
    // effect in the next one.
    return RenderPattern(pattern, moment, FormatContext{settings, system, eras}, style);
  }
};

struct StyleCase {
  const char* pattern;
  Moment moment;
  // A bare {kKanji} sets the digit style alone, and {} leaves every option at its default, the
  // plain output.
  StampStyle style;
  const char* want;
};

template <std::size_t N>
void ExpectRenders(const StyleCase (&cases)[N]) {
  JapaneseFormatter formatter;
  for (const StyleCase& c : cases) {
    SCOPED_TRACE(c.pattern);
    // One pattern appears with several digit styles, so the pattern alone would not tell which row
    // failed.
    SCOPED_TRACE(static_cast<int>(c.style.digits));
    EXPECT_EQ(formatter.Render(c.pattern, c.moment, c.style), c.want);
  }
}

// Kanji and daiji drop the padding of mm and dd, full-width digits keep it: ee gives ０８ for era
// year 8, while a single m gives ３. Daiji writes 31 as 参拾壱, but 24 as 弐拾四, with the ordinary 四.
TEST(StampStyle, DigitStylesWriteEveryNumberATokenWrites) {
  const char* const kDate = "ggge\"年\"m\"月\"d\"日\"";
  const StyleCase cases[] = {
      // The Western year digit by digit, the rest positional and unpadded.
      {"yyyy\"年\"mm\"月\"dd\"日\"", At(2026, 12, 18), {kKanji}, "二〇二六年十二月十八日"},
      {"yy/mm/dd", At(2005, 3, 10), {kKanji}, "〇五/三/十"},
      {kDate, At(2026, 12, 18), {kKanji}, "令和八年十二月十八日"},
      {kDate, At(2026, 12, 31), {kDaiji}, "令和八年拾弐月参拾壱日"},
      {kDate, At(2023, 11, 24), {kDaiji}, "令和五年拾壱月弐拾四日"},
      {"yyyy", At(2026, 1, 1), {kDaiji}, "弐〇弐六"},
      {"gggee/mm/dd", At(2026, 3, 5), {kFull}, "令和０８/０３/０５"},
      {"yyyy/m/d", At(2026, 3, 5), {kFull}, "２０２６/３/５"},
      // Midnight and noon, the 12-hour forms and every time token.
      {"hh:nn:ss", At(2026, 1, 1, 0, 0, 0), {kKanji}, "〇:〇:〇"},
      {"hh:nn:ss", At(2026, 1, 1, 12, 24, 31), {kKanji}, "十二:二十四:三十一"},
      {"h AM/PM", At(2026, 1, 1, 0, 10, 0), {kKanji}, "十二 AM"},
      {"h AM/PM", At(2026, 1, 1, 13, 10, 0), {kDaiji}, "壱 PM"},
      {"hh:nn", At(2026, 1, 1, 9, 7, 0), {kFull}, "０９:０７"},
      // Month names and the locale's compound tokens follow the style.
      {"mmm", At(2026, 3, 1), {kKanji}, "三月"},
      {"mmmm", At(2026, 12, 1), {kFull}, "１２月"},
      {"ddddd", At(2026, 12, 18), {kKanji}, "二〇二六/十二/十八"},
      {"dddddd", At(2026, 12, 18), {kFull}, "２０２６年１２月１８日"},
      {"tt", At(2026, 1, 1, 23, 59, 58), {kKanji}, "二十三:五十九:五十八"},
      {"c", At(2026, 12, 18, 10, 0, 0), {kFull}, "２０２６/１２/１８ １０:００:００"},
      // Digits the pattern writes itself stay as written.
      {"\"第1期\"yyyy'2'", At(2026, 1, 1), {kKanji}, "第1期二〇二六2"},
      {"yyyy1", At(2026, 1, 1), {kFull}, "２０２６1"},
      // The plain style is the pattern's own output.
      {kDate, At(2026, 12, 18), {}, "令和8年12月18日"},
  };
  ExpectRenders(cases);
}

// The sign 元 replaces the number for e, ee and eee alike, so ee loses its padding: 令和元 instead of
// 令和01. It is the same in every digit style, and later years keep their number, as 2020 does with
// 令和2.
TEST(StampStyle, GannenWritesTheFirstYearOfAnEraAsGan) {
  const StampStyle gannen{.gannen = true};
  const StampStyle kanjiGannen{.digits = kKanji, .gannen = true};
  const StyleCase cases[] = {
      {"ggge\"年\"m\"月\"d\"日\"", At(2019, 5, 1), gannen, "令和元年5月1日"},
      {"ggge\"年\"m\"月\"d\"日\"", At(2019, 5, 1), kanjiGannen, "令和元年五月一日"},
      {"gggee/mm/dd", At(2019, 5, 1), gannen, "令和元/05/01"},
      {"gggeee", At(2019, 5, 1), gannen, "令和元"},
      {"gggee", At(2019, 5, 1), {.digits = kFull, .gannen = true}, "令和元"},
      // Without the option, e and ee write the number, eee the calendar's own form.
      {"gggee/mm/dd", At(2019, 5, 1), {}, "令和01/05/01"},
      {"gggeee", At(2019, 5, 1), {.digits = kKanji}, "令和一"},
      // Across the era changes.
      {"gge", At(1989, 1, 7), kanjiGannen, "昭和六十四"},
      {"gge", At(1989, 1, 8), kanjiGannen, "平成元"},
      {"gge", At(2019, 4, 30), kanjiGannen, "平成三十一"},
      {"gge", At(2020, 1, 1), gannen, "令和2"},
  };
  ExpectRenders(cases);
}

// Only the year tokens move; month and day stay. With no start month given the year turns on April
// 1, so March 31, 2026 counts as 2025. The era is normally the day's own, its year lowered by one:
// February 2020 is Reiwa 2 and becomes Reiwa 1. February 1989 is Heisei 1, which would become year
// 0, so it falls back to Showa 63.
TEST(StampStyle, FiscalYearsCountTheYearTheFiscalYearStartsIn) {
  const StampStyle fiscal{.fiscalYear = true};
  const StampStyle fiscalGannen{.gannen = true, .fiscalYear = true};
  const char* const kBoth = "yyyy ggge mm/dd";
  const StyleCase cases[] = {
      {kBoth, At(2027, 2, 10), fiscal, "2026 令和8 02/10"},
      {kBoth, At(2020, 2, 10), fiscalGannen, "2019 令和元 02/10"},
      {kBoth, At(2020, 2, 10), fiscal, "2019 令和1 02/10"},
      {kBoth, At(2019, 4, 10), fiscal, "2019 平成31 04/10"},
      {kBoth, At(2019, 5, 10), fiscalGannen, "2019 令和元 05/10"},
      // The era began after the fiscal year's new year: counted in the era of its first day.
      {kBoth, At(1989, 2, 1), fiscal, "1988 昭和63 02/01"},
      {"gggee", At(1989, 2, 1), fiscal, "昭和63"},
      {kBoth, At(2026, 3, 31), fiscal, "2025 令和7 03/31"},
      {kBoth, At(2026, 4, 1), fiscal, "2026 令和8 04/01"},
      {"yy", At(2000, 3, 31), fiscal, "99"},
      // Other start months.
      {kBoth, At(2027, 2, 10), {.fiscalYear = true, .fiscalYearStart = 1}, "2027 令和9 02/10"},
      {kBoth, At(2026, 9, 30), {.fiscalYear = true, .fiscalYearStart = 10}, "2025 令和7 09/30"},
      {kBoth, At(2026, 10, 1), {.fiscalYear = true, .fiscalYearStart = 10}, "2026 令和8 10/01"},
      // The locale's tokens stay the day's own.
      {"ddddd", At(2027, 2, 10), fiscal, "2027/02/10"},
      {"dddddd ggge", At(2027, 2, 10), fiscal, "2027年2月10日 令和8"},
      {"ggge\"年度\"", At(2027, 2, 10), {.digits = kKanji, .fiscalYear = true}, "令和八年度"},
  };
  ExpectRenders(cases);
}

// A kanji or full-width digit is two bytes: at the 256-byte cut it goes in whole or not at all,
// also where the system's code page has no lead bytes to tell.
TEST(StampStyle, TheCutNeverSplitsAStyledDigit) {
  // The quotes are not written out, so 253 bytes are used. The first digit of 18 brings that to
  // 255; the second would need 257 and is dropped whole, leaving the last byte unused.
  const std::string filler = "\"" + std::string(253, 'x') + "\"";
  for (const bool japanese : {true, false}) {
    SCOPED_TRACE(japanese);
    JapaneseFormatter formatter;
    if (!japanese) formatter.system = SystemLocale{};
    const std::string stamp = formatter.Render(filler + "dd", At(2026, 12, 18), {.digits = kFull});
    EXPECT_EQ(stamp, std::string(253, 'x') + "１");
    const std::string kanji = formatter.Render(filler + "d", At(2026, 12, 18), {.digits = kKanji});
    EXPECT_EQ(kanji, std::string(253, 'x') + "十");
  }
}

TEST(StampStyle, TheCheckTellsACutTheStyleBrings) {
  JapaneseFormatter formatter;
  const FormatContext context{formatter.settings, formatter.system, formatter.eras};
  // In plain digits "2026/12/18 09:05" takes 16 bytes, and 240 + 16 is exactly the limit. In kanji
  // the same moment takes 24, which makes 264.
  const std::string pattern = "\"" + std::string(240, 'x') + "\"yyyy/mm/dd hh:nn";
  StampPattern stamp;
  stamp.Set(pattern, formatter.system);
  // The stamp is captured by reference and checked again on each call, so the result follows the
  // latest Set or SetStyle. Findings of other kinds are ignored.
  const auto cutFindings = [&] {
    std::vector<std::string> messages;
    for (const PatternFinding& finding : CheckPattern(stamp, At(2026, 12, 18), context).findings) {
      if (finding.kind == FindingKind::kStampCut) messages.push_back(finding.message);
    }
    return messages;
  };
  EXPECT_TRUE(cutFindings().empty());
  stamp.SetStyle({.digits = kKanji});
  // This has to stop the test on failure, because the next line indexes the first message.
  ASSERT_EQ(cutFindings().size(), 1u);
  EXPECT_NE(cutFindings()[0].find("数字の書き方"), std::string::npos);
  // Here the literal text alone exceeds the limit, whatever the digits, so the message is the
  // general one and does not mention how numbers are written.
  stamp.Set("\"" + std::string(260, 'x') + "\"yyyy", formatter.system);
  ASSERT_EQ(cutFindings().size(), 1u);
  EXPECT_EQ(cutFindings()[0], "256バイトを超えた分は切り捨てられます");
}

}  // namespace
}  // namespace koyomaru::testing
