#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_days.h"
#include "calendar/japanese_eras.h"
#include "calendar/weekday.h"

namespace koyomaru {

// Why a text gave no date.
enum class DateProblem : std::uint8_t {
  kNone,
  kNoDate,       // nothing date-shaped in the text
  kNoSuchYear,   // 令和0年, or a year a moment cannot hold
  kNoSuchMonth,  // 13月
  kNoSuchDay,    // 2月30日
};

// What the first date-shaped text of a text says. Only fixed-size values, so that reading
// allocates nothing; the sentences are made on demand.
struct DateReading {
  std::optional<CivilDate> date;  // nothing when `problem` says why
  DateProblem problem = DateProblem::kNone;
  // As written: the year (the era's when `era` is set, pointing into the table read with),
  // month and day.
  const JapaneseEra* era = nullptr;
  int year = 0;
  int month = 0;
  int day = 0;
  // Findings that do not stop the reading: an era date outside its era (平成32年, still
  // printed on forms), read as the day it would be; a weekday that is not the date's.
  bool outsideEra = false;
  std::optional<Weekday> writtenWeekday;  // set only when it differs from the date's
  // The bytes of the date-shaped text in the text read.
  std::size_t begin = 0;
  std::size_t end = 0;
};

// Texts longer than this many characters are read only up to it.
inline constexpr std::size_t kDateReadLimit = 4096;

// The first date in a code page 932 text: 2026/3/15, 2026-03-15, 2026.3.15, 20260315,
// 2026年3月15日, 26/3/15 (two-digit years in 1950-2049), 3/15 and 3月15日 (in the year of
// `today`), 令和8年3月15日, 令和元年, 令8/3/15, R8.3.15, r08/03/15; in ASCII, full-width,
// kanji (二〇二六, 十五) or 大字 (参, 拾) digits, full-width separators and brackets, blanks
// between the parts, a weekday in brackets after it ((日), (日曜日), (Sun)). The first
// date-shaped text decides: one that names no day is the reading's problem. Linear in the text,
// allocation-free. `eras` in order of their first days: the built-in table, or a longer one.
DateReading ReadDate(std::string_view text, const CivilDate& today,
                     std::span<const JapaneseEra> eras = kJapaneseEras);

// Why no date was read, one Japanese sentence; `text` the one that was read.
std::string DateProblemText(const DateReading& reading, std::string_view text);

// The findings of a reading, one Japanese sentence each.
std::vector<std::string> DateFindingTexts(const DateReading& reading,
                                          std::span<const JapaneseEra> eras = kJapaneseEras);

}  // namespace koyomaru
