/*
 * Puts a DateReading into Japanese sentences: DateProblemText explains why there is no date,
 * DateFindingTexts what is odd about one that was read. Both only format what ReadDate stored, so
 * they need the same text and an era table that still exists, as the reading holds byte offsets
 * into the one and a pointer into the other.
 */
#include <string>
#include <string_view>
#include <vector>

#include "calendar/weekday.h"
#include "reader/date_reader.h"

namespace koyomaru {
namespace {

constexpr std::string_view kWeekdayNames[7] = {"日曜日", "月曜日", "火曜日", "水曜日",
                                               "木曜日", "金曜日", "土曜日"};

// The first year of an era is written 元年, not 1年; without an era the number is always written out.
std::string YearText(const JapaneseEra* era, int year) {
  if (!era) return std::to_string(year) + "年";
  return std::string(era->name) + (year == 1 ? std::string("元") : std::to_string(year)) + "年";
}

std::string WesternText(const CivilDate& date) {
  return std::to_string(date.year) + "年" + std::to_string(date.month) + "月" +
         std::to_string(date.day) + "日";
}

// 2020年4月1日（令和2年4月1日）: the date with the era that holds it, where one does.
std::string WithItsEra(const CivilDate& date, std::span<const JapaneseEra> eras) {
  const JapaneseEra* era = EraOf(date, eras);
  if (!era) return WesternText(date);
  // The era year counts from one: 2020 - 2019 + 1 gives 令和2年.
  return WesternText(date) + "（" + YearText(era, date.year - era->first.year + 1) +
         std::to_string(date.month) + "月" + std::to_string(date.day) + "日）";
}

}  // namespace

std::string DateProblemText(const DateReading& reading, std::string_view text) {
  // The offsets index the text that was read; a shorter one could make substr throw. A kNoDate
  // reading has both at zero and quotes nothing.
  const std::string written(
      text.substr(reading.begin, reading.end > reading.begin ? reading.end - reading.begin : 0));
  const std::string quoted = "「" + written + "」は日付になりません: ";
  switch (reading.problem) {
    case DateProblem::kNone:
      return {};
    case DateProblem::kNoDate:
      return "日付が見つかりません（2026/3/15、令和8年3月15日、R8.3.15 のように書きます）";
    case DateProblem::kNoSuchYear:
      if (reading.era) {
        return quoted + std::string(reading.era->name) + std::to_string(reading.year) +
               "年はありません";
      }
      return quoted + "読める年は 1 年から 9999 年までです";
    case DateProblem::kNoSuchMonth:
      return quoted + std::to_string(reading.month) + "月はありません";
    case DateProblem::kNoSuchDay: {
      // Same conversion as in the reader, since the length of February depends on the western
      // year: 令和7年2月30日 is in 2025, so the sentence says 28日まで. The month is in range here because
      // it was checked before the day.
      const int year = reading.era ? reading.era->first.year + reading.year - 1 : reading.year;
      return quoted + YearText(reading.era, reading.year) + std::to_string(reading.month) + "月は" +
             std::to_string(DaysInMonth(year, reading.month)) + "日までです";
    }
  }
  return {};
}

std::vector<std::string> DateFindingTexts(const DateReading& reading,
                                          std::span<const JapaneseEra> eras) {
  std::vector<std::string> findings;
  if (!reading.date) return findings;
  if (reading.outsideEra) {
    // For 平成32年4月1日 this names the date as written, then the day it is read as:
    // 2020年4月1日（令和2年4月1日）.
    findings.push_back(YearText(reading.era, reading.year) + std::to_string(reading.month) + "月" +
                       std::to_string(reading.day) + "日は" + std::string(reading.era->name) +
                       "の日付ではありません。" + WithItsEra(*reading.date, eras) +
                       "として読みます");
  }
  if (reading.writtenWeekday) {
    findings.push_back(
        WesternText(*reading.date) + "は" +
        std::string(kWeekdayNames[WeekdayOf(DayNumberOf(*reading.date)).FromSunday()]) + "です（" +
        std::string(kWeekdayNames[reading.writtenWeekday->FromSunday()]) + "と書かれています）");
  }
  return findings;
}

}  // namespace koyomaru
