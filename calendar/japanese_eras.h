#pragma once

#include <array>
#include <span>
#include <string_view>

#include "calendar/civil_days.h"

namespace koyomaru {

// A Japanese era as a date is written in it: 令和8年, 令8, R8.
struct JapaneseEra {
  std::string_view name;          // 令和
  std::string_view abbreviation;  // 令
  char letter;                    // R, read in either case
  CivilDate first;                // the era's first day, its year 1 (元年)
};

// The eras since the calendar became the Gregorian one, each from the day the law (or the
// accession) made it: 明治 from 1868-10-23, the day of the edict (慶応4年9月8日 in the old
// calendar). ICU starts 明治 on 1868-09-08, the old calendar's date taken as a Gregorian one;
// the true day is kept here, since both days fall in 明治元年 and only the first-day check of an
// 明治元年 date can tell them apart. Later eras are not guessed: a caller that learns one (the
// system lists it) reads with a longer table, the same eras first.
inline constexpr std::array<JapaneseEra, 5> kJapaneseEras{{
    {"明治", "明", 'M', {1868, 10, 23}},
    {"大正", "大", 'T', {1912, 7, 30}},
    {"昭和", "昭", 'S', {1926, 12, 25}},
    {"平成", "平", 'H', {1989, 1, 8}},
    {"令和", "令", 'R', {2019, 5, 1}},
}};

// The era of `date` in `eras` (in order of their first days), or nothing before the first.
constexpr const JapaneseEra* EraOf(const CivilDate& date, std::span<const JapaneseEra> eras) {
  const JapaneseEra* found = nullptr;
  for (const JapaneseEra& era : eras) {
    if (DayNumberOf(era.first) > DayNumberOf(date)) break;
    found = &era;
  }
  return found;
}

static_assert(EraOf(CivilDate{1989, 1, 7}, kJapaneseEras)->letter == 'S');
static_assert(EraOf(CivilDate{1989, 1, 8}, kJapaneseEras)->letter == 'H');
static_assert(EraOf(CivilDate{1868, 10, 22}, kJapaneseEras) == nullptr);

}  // namespace koyomaru
