/*
 * Feeds short texts to ReadDate with a fixed today and checks what comes back: a day, a day with
 * findings, or a problem. ExpectReads covers texts that read without a remark, Read folds success
 * and failure into one string for the failing cases, and the later tests inspect the reading's own
 * fields. A wrong era or weekday still gives a day and is told through DateFindingTexts, while a
 * day that does not exist gives no date and is told through DateProblemText. Both take the reading
 * that ReadDate returned, so it has to come first.
 */
#include "reader/date_reader.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

namespace koyomaru {
namespace {

// Supplies the year for texts that write only month and day. It lies late in 2026 on purpose of
// the checks below: "3/15" still reads as 2026-03-15, a day already past, and does not roll over
// to 2027.
constexpr CivilDate kToday{2026, 12, 18};

// Four-digit years give 10 characters and the terminator, which the 16 bytes hold; snprintf would
// cut anything longer.
std::string Iso(const CivilDate& date) {
  char text[16];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
  return text;
}

// The day read, or the problem's sentence.
std::string Read(std::string_view text) {
  // The "! " in front keeps a problem from being taken for a day, so one EXPECT_EQ against a
  // string checks both which way the reading went and what it said.
  const DateReading reading = ReadDate(text, kToday);
  return reading.date ? Iso(*reading.date) : "! " + DateProblemText(reading, text);
}

struct Case {
  const char* text;
  const char* want;
};

// For texts that read without any finding: a case with a wrong weekday or a date outside its era
// fails here even if the day is right. The ASSERT returns from this helper at the first text that
// gives no date, which protects the dereference below it; the cases after that one are then not
// run, but the calling test goes on.
void ExpectReads(std::initializer_list<Case> cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const DateReading reading = ReadDate(c.text, kToday);
    ASSERT_TRUE(reading.date) << DateProblemText(reading, c.text);
    EXPECT_EQ(Iso(*reading.date), c.want);
    EXPECT_FALSE(reading.outsideEra);
    EXPECT_FALSE(reading.writtenWeekday);
  }
}

TEST(DateReader, WesternFormsWithAndWithoutWeekdays) {
  // The weekdays must be the true ones, since ExpectReads allows no finding: 2026-03-15 is a
  // Sunday. Spaces, full-width ones included, may stand between the parts. 2000/2/29 exists
  // because 2000 divides by 400, and the last two cases are the first and last day of the years 1
  // to 9999.
  ExpectReads({
      {"2026/3/15", "2026-03-15"},
      {"2026-03-15", "2026-03-15"},
      {"2026.3.15", "2026-03-15"},
      {"20260315", "2026-03-15"},
      {"2026年3月15日", "2026-03-15"},
      {"2026/03/15(日)", "2026-03-15"},
      {"2026/03/15 (日曜日)", "2026-03-15"},
      {"2026-03-15(Sun)", "2026-03-15"},
      {"2026-03-15 (sunday)", "2026-03-15"},
      {"2026 年 3 月 15 日", "2026-03-15"},
      {"2026 / 3 / 15", "2026-03-15"},
      {"２０２６／０３／１５（日）", "2026-03-15"},
      {"２０２６年３月１５日", "2026-03-15"},
      {"２０２６０３１５", "2026-03-15"},
      {"2026　年　3月15日", "2026-03-15"},
      {"2024/2/29", "2024-02-29"},
      {"2000/2/29", "2000-02-29"},
      {"0001/01/01", "0001-01-01"},
      {"9999/12/31", "9999-12-31"},
  });
}

TEST(DateReader, TwoDigitYearsFallIn1950To2049) {
  // The window turns between 49 and 50: 49 gives 2049, 50 gives 1950. 00 gives 2000, a leap year,
  // so its 29 February exists.
  ExpectReads({
      {"26/3/15", "2026-03-15"},
      {"49/12/31", "2049-12-31"},
      {"50/1/1", "1950-01-01"},
      {"99.12.31", "1999-12-31"},
      {"00-02-29", "2000-02-29"},
      {"26年3月15日", "2026-03-15"},
  });
}

TEST(DateReader, MonthAndDayAloneAreInTodaysYear) {
  ExpectReads({
      {"3/15", "2026-03-15"},
      {"3月15日", "2026-03-15"},
      {"12/24(木)", "2026-12-24"},
      {"三月十五日", "2026-03-15"},
  });
  // The day is judged in today's year alone: 2026 has no 29 February, and the reader does not look
  // for the next leap year.
  EXPECT_EQ(Read("2/29"), "! 「2/29」は日付になりません: 2026年2月は28日までです");
}

TEST(DateReader, JapaneseEras) {
  // An era's year n is its first Western year plus n - 1, and 元 counts as 1: 令和8 is 2019 + 7 =
  // 2026, T15 is 1912 + 14 = 1926. The cases include last days, such as H31.4.30 and S64.1.7, and
  // first days, such as 平成元年1月8日, because one day further would set outsideEra and fail
  // ExpectReads.
  ExpectReads({
      {"令和8年3月15日", "2026-03-15"},
      {"令和元年5月1日", "2019-05-01"},
      {"令8/3/15", "2026-03-15"},
      {"令和08/03/15", "2026-03-15"},
      {"R8.3.15", "2026-03-15"},
      {"R08/03/15", "2026-03-15"},
      {"r8/3/15", "2026-03-15"},
      {"Ｒ８．３．１５", "2026-03-15"},
      {"H31.4.30", "2019-04-30"},
      {"S64.1.7", "1989-01-07"},
      {"T15.12.24", "1926-12-24"},
      {"M45.7.29", "1912-07-29"},
      {"平成31年4月30日", "2019-04-30"},
      {"昭和64年1月7日", "1989-01-07"},
      {"平成元年1月8日", "1989-01-08"},
      {"大正元年7月30日", "1912-07-30"},
      {"昭和元年12月25日", "1926-12-25"},
      {"明治元年10月23日", "1868-10-23"},
      {"令和 8 年 3 月 15 日(日)", "2026-03-15"},
      {"平成12年2月29日", "2000-02-29"},
      {"令元/5/1", "2019-05-01"},
  });
}

TEST(DateReader, KanjiAndDaijiNumerals) {
  // Two ways of writing numbers meet here. 二〇二六 is read digit by digit, while 十 and 拾 multiply and
  // add: 六十四 is 6 x 10 + 4 = 64, so 昭和六十四年 is 1926 + 63 = 1989. 二六 gives 26 and then falls in the
  // two-digit window as 2026.
  ExpectReads({
      {"令和八年三月十五日", "2026-03-15"},
      {"二〇二六年三月十五日", "2026-03-15"},
      {"令和八年十二月二十四日", "2026-12-24"},
      {"令和八年参月拾五日", "2026-03-15"},
      {"令和八年拾弐月弐拾四日", "2026-12-24"},
      {"昭和六十四年一月七日", "1989-01-07"},
      {"二〇二六/三/三十一", "2026-03-31"},
      {"二六/十二/二十", "2026-12-20"},
      {"令和元年五月一日（水曜日）", "2019-05-01"},
  });
}

TEST(DateReader, TheFirstDateInSurroundingTextDecides) {
  // Reading stops at the first date, so 2027/1/1 after the sentence has no effect. Digits and
  // letters that only resemble a start are passed over: 12345 is no date, and the R8 that ends
  // FOR8 does not join the real one after it.
  ExpectReads({
      {"納期は2026年3月15日(日)までです。2027/1/1", "2026-03-15"},
      {"作成日：令和8年3月15日", "2026-03-15"},
      {"No.12345 発行 2026-03-15", "2026-03-15"},
      {"明日は2026/3/15", "2026-03-15"},
      {"FOR8 R8/3/16", "2026-03-16"},
  });
  const DateReading reading = ReadDate("締切 2026/3/15 です", kToday);
  // Offsets count bytes of the Shift_JIS text and the end is exclusive: 締切 takes 4 bytes and the
  // space 1, so the date begins at 5, and its 9 characters end at 14.
  EXPECT_EQ(reading.begin, 5u);
  EXPECT_EQ(reading.end, 14u);
}

TEST(DateReader, TextsWithoutADate) {
  // Near misses rather than noise: nine digits are not cut down to an eight-digit date, the two
  // separators of 2026/3-15 must agree, a month without a day is not enough, and the one-digit
  // year of 1.2.3 is not taken for a year.
  for (const char* text : {"", "こんにちは", "2026", "2026/3", "令和8年度", "12:30", "R2-D2",
                           "123456789", "2026/3-15", "令和", "3月", "1.2.3"}) {
    SCOPED_TRACE(text);
    const DateReading reading = ReadDate(text, kToday);
    EXPECT_FALSE(reading.date);
    EXPECT_EQ(reading.problem, DateProblem::kNoDate);
    EXPECT_EQ(DateProblemText(reading, text),
              "日付が見つかりません（2026/3/15、令和8年3月15日、R8.3.15 のように書きます）");
  }
}

TEST(DateReader, DatesThatDoNotExistSayWhy) {
  // The month is checked before the day, so 13/40 complains of month 13 and not of day 40. An
  // impossible date also ends the search: the good 2026/1/1 behind 13/40 is not tried. R99/1/1 is
  // the opposite case, a real day in 2019 + 98 = 2117, and so wins over the later text. A year
  // written in an era keeps that spelling in the sentence.
  const Case cases[] = {
      {"2026/2/30", "! 「2026/2/30」は日付になりません: 2026年2月は28日までです"},
      {"2025/2/29", "! 「2025/2/29」は日付になりません: 2025年2月は28日までです"},
      {"1900/2/29", "! 「1900/2/29」は日付になりません: 1900年2月は28日までです"},
      {"2026/4/31", "! 「2026/4/31」は日付になりません: 2026年4月は30日までです"},
      {"2026年13月1日", "! 「2026年13月1日」は日付になりません: 13月はありません"},
      {"2026/0/1", "! 「2026/0/1」は日付になりません: 0月はありません"},
      {"2026/1/0", "! 「2026/1/0」は日付になりません: 2026年1月は31日までです"},
      {"令和0年5月1日", "! 「令和0年5月1日」は日付になりません: 令和0年はありません"},
      {"令和8年2月29日", "! 「令和8年2月29日」は日付になりません: 令和8年2月は28日までです"},
      {"0000/01/01", "! 「0000/01/01」は日付になりません: 読める年は 1 年から 9999 年までです"},
      {"R99/1/1 のあと 2026/1/1", "2117-01-01"},
      {"13/40 と 2026/1/1", "! 「13/40」は日付になりません: 13月はありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(Read(c.text), c.want);
  }
}

TEST(DateReader, AnEraDateOutsideItsEraReadsAsTheDayItWouldBe) {
  // The era's year is counted on past its end or before its start: 平成32 is 1989 + 31 = 2020. The
  // finding spells the era in full even where the text had only S or H, and adds the era the day
  // really belongs to. 1868-01-01 lies before the first era of the table, so its sentence has no
  // brackets.
  const struct {
    const char* text;
    const char* day;
    const char* finding;
  } cases[] = {
      {"平成32年4月1日", "2020-04-01",
       "平成32年4月1日は平成の日付ではありません。2020年4月1日（令和2年4月1日）として読みます"},
      {"令和元年4月1日", "2019-04-01",
       "令和元年4月1日は令和の日付ではありません。2019年4月1日（平成31年4月1日）として読みます"},
      {"S64.1.8", "1989-01-08",
       "昭和64年1月8日は昭和の日付ではありません。1989年1月8日（平成元年1月8日）として読みます"},
      {"H1.1.7", "1989-01-07",
       "平成元年1月7日は平成の日付ではありません。1989年1月7日（昭和64年1月7日）として読みます"},
      {"明治元年1月1日", "1868-01-01",
       "明治元年1月1日は明治の日付ではありません。1868年1月1日として読みます"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    const DateReading reading = ReadDate(c.text, kToday);
    ASSERT_TRUE(reading.date);
    EXPECT_EQ(Iso(*reading.date), c.day);
    EXPECT_TRUE(reading.outsideEra);
    // Comparing the whole list also proves that there is no second finding.
    EXPECT_EQ(DateFindingTexts(reading), std::vector<std::string>{c.finding});
  }
}

TEST(DateReader, AWeekdayThatDoesNotMatchIsAFinding) {
  // The written weekday never changes the day. The four spellings of Monday, short, long, English
  // and full-width, end in the same sentence, because the finding is built from the weekday and
  // not from the text.
  for (const char* text :
       {"2026/3/15(月)", "2026/3/15 (月曜日)", "2026/3/15(Mon)", "２０２６／３／１５（月）"}) {
    SCOPED_TRACE(text);
    const DateReading reading = ReadDate(text, kToday);
    ASSERT_TRUE(reading.date);
    EXPECT_EQ(Iso(*reading.date), "2026-03-15");
    EXPECT_EQ(DateFindingTexts(reading),
              std::vector<std::string>{"2026年3月15日は日曜日です（月曜日と書かれています）"});
  }
  // Brackets that hold no weekday are the text's own.
  EXPECT_TRUE(DateFindingTexts(ReadDate("2026/3/15(予定)", kToday)).empty());
}

TEST(DateReader, ReadsOnlyTheFirst4096Characters) {
  // The date's 9 characters end exactly at the limit: with 4096, the filler takes 4087 and the
  // date the rest.
  std::string text(kDateReadLimit - 9, 'x');
  EXPECT_EQ(Read(text + "2026/3/15"), "2026-03-15");
  // Nine more letters move the date's first digit just past the limit, so none of it is read.
  EXPECT_EQ(Read(text + "xxxxxxxxx2026/3/15").substr(0, 2), "! ");
  // Characters, not bytes: double-byte ones count once.
  std::string wide;
  // Each あ is two bytes, so the date starts at byte 8174 of a text whose limit is 4096; a limit
  // counted in bytes would lose it.
  for (std::size_t n = 0; n < kDateReadLimit - 9; ++n) wide += "あ";
  EXPECT_EQ(Read(wide + "2026/3/15"), "2026-03-15");
  // A lead byte at the very end, and one cut by the limit, stand alone.
  EXPECT_EQ(Read("2026/3/15\x82"), "2026-03-15");
}

TEST(DateReader, ALaterEraFromALongerTable) {
  // The built-in eras keep their places and the invented one goes into the sixth slot, after them,
  // since it begins last.
  std::array<JapaneseEra, 6> eras{};
  std::copy(kJapaneseEras.begin(), kJapaneseEras.end(), eras.begin());
  eras[5] = JapaneseEra{"未来", "未", 'X', {2040, 1, 1}};
  const DateReading later = ReadDate("未来2年1月1日", kToday, eras);
  ASSERT_TRUE(later.date);
  EXPECT_EQ(Iso(*later.date), "2041-01-01");
  // 2019 + 21 = 2040, so this is the invented era's first day: a new entry ends the era before it
  // without any change to that era's own entry. The findings need the same table as the reading,
  // or they could not name 未来.
  const DateReading reiwa = ReadDate("令和22年1月1日", kToday, eras);
  EXPECT_TRUE(reiwa.outsideEra);
  EXPECT_EQ(
      DateFindingTexts(reiwa, eras).front(),
      "令和22年1月1日は令和の日付ではありません。2040年1月1日（未来元年1月1日）として読みます");
}

}  // namespace
}  // namespace koyomaru
