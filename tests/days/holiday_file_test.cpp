/*
 * Checks how ParseHolidayFile turns the bytes of a list of dates and names into a HolidayFile, or
 * into an error with its line number. Shift_JIS and UTF-8 are both read, and the names come out in
 * Shift_JIS either way. The heading line may be missing, and a year counts as covered once it has
 * a row.
 */
#include "days/holiday_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_days.h"

namespace koyomaru {
namespace {

std::int64_t Day(int year, int month, int day) { return DayNumberOf(CivilDate{year, month, day}); }

// The head of the Cabinet Office's file, Shift_JIS with CRLF (the literals are code page 932).
constexpr char kShiftJisFile[] =
    "国民の祝日・休日月日,国民の祝日・休日名称\r\n"
    "2026/1/1,元日\r\n"
    "2026/1/12,成人の日\r\n"
    "2027/1/1,元日\r\n";

TEST(HolidayFile, ReadsThePublishedShiftJisFile) {
  const ParsedHolidayFile parsed = ParseHolidayFile(kShiftJisFile);
  ASSERT_TRUE(parsed.file) << parsed.error;
  const std::vector<Holiday> want = {{Day(2026, 1, 1), "元日"}, {Day(2026, 1, 12), "成人の日"}};
  EXPECT_EQ(parsed.file->HolidaysOf(2026), want);
  EXPECT_TRUE(parsed.file->Covers(2026));
  // A single row is enough to cover 2027. A year without rows gives an empty list, not an error.
  EXPECT_TRUE(parsed.file->Covers(2027));
  EXPECT_FALSE(parsed.file->Covers(2025));
  EXPECT_TRUE(parsed.file->HolidaysOf(2025).empty());
}

TEST(HolidayFile, ReadsUtf8WithOrWithoutAByteOrderMarkAsShiftJisNames) {
  // 元日 and 山の日 in UTF-8, spelled out in bytes because the literals are code page 932.
  const std::string utf8Body =
      "\xE6\x97\xA5\xE4\xBB\x98,\xE5\x90\x8D\xE7\xA7\xB0\n"  // 日付,名称
      "2026/1/1,\xE5\x85\x83\xE6\x97\xA5\n"
      "\n"
      "2026/8/11,\"\xE5\xB1\xB1\xE3\x81\xAE\xE6\x97\xA5\"\n";
  // The names equal the literals only if the parser converts them from UTF-8. The blank line and
  // the quotes around the second name must leave no trace in the result.
  for (const std::string& bytes : {utf8Body, "\xEF\xBB\xBF" + utf8Body}) {
    const ParsedHolidayFile parsed = ParseHolidayFile(bytes);
    ASSERT_TRUE(parsed.file) << parsed.error;
    const std::vector<Holiday> want = {{Day(2026, 1, 1), "元日"}, {Day(2026, 8, 11), "山の日"}};
    EXPECT_EQ(parsed.file->Holidays(), want);
  }
}

TEST(HolidayFile, RefusesAMalformedFileNamingTheLine) {
  struct Case {
    const char* bytes;
    int line;
    const char* error;
  };
  const Case cases[] = {
      {"日付,名称\n2026/1/1,元日\n2026/2/30,謎の日\n", 3,
       "祝日ファイルの3行目: 日付が yyyy/m/d の形で書かれていません"},
      {"2026/1/1,元日\nこれは祝日ではない\n", 2,
       "祝日ファイルの2行目: 日付が yyyy/m/d の形で書かれていません"},
      {"2026/1/1\n", 1, "祝日ファイルの1行目: 日付の後に「,名称」がありません"},
      {"2026/1/1,\n", 1, "祝日ファイルの1行目: 祝日の名称が空です"},
      {"2026/1/1,元日,祝日\n", 1,
       "祝日ファイルの1行目: 列が多すぎます（日付と名称の二つだけです）"},
      {"2026/1/1,元日\n2025/1/1,元日\n2026/1/1,元日\n", 3,
       "祝日ファイルの3行目: 同じ日がもう一度書かれています"},
      {"日付,名称\n20260/1/1,元日\n", 2,
       "祝日ファイルの2行目: 日付が yyyy/m/d の形で書かれていません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bytes);
    const ParsedHolidayFile parsed = ParseHolidayFile(c.bytes);
    EXPECT_FALSE(parsed.file);
    EXPECT_EQ(parsed.errorLine, c.line);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(HolidayFile, TakesRowsInAnyOrderAndAnEmptyFile) {
  const ParsedHolidayFile parsed = ParseHolidayFile("2027/1/1,元日\r\n2026-01-01,元日\r\n");
  ASSERT_TRUE(parsed.file) << parsed.error;
  ASSERT_EQ(parsed.file->Holidays().size(), 2u);
  // The row for 2026 comes second in the text but first here: the list is in date order. Dates
  // with hyphens are read like those with slashes.
  EXPECT_EQ(parsed.file->Holidays()[0].day, Day(2026, 1, 1));

  // No bytes at all make a valid file that covers no year.
  const ParsedHolidayFile empty = ParseHolidayFile("");
  ASSERT_TRUE(empty.file);
  EXPECT_FALSE(empty.file->Covers(2026));
}

}  // namespace
}  // namespace koyomaru
