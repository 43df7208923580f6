/*
 * Translates between Japanese day names and lists of one or two DaySteps, with the same tables
 * serving both directions. Reading tries the fixed names, then a prefix with a weekday, then a
 * number with a unit, and naming tries the tables in that same order. The first match wins, so the
 * order of rows decides which of several spellings is shown. Naming compares whole steps for
 * equality with the fixed names, so a new entry must build its steps just as they are built
 * elsewhere.
 */
#include "days/japanese_day_names.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "calendar/weekday.h"

namespace koyomaru {

namespace {

using Kind = DayStep::Kind;

// Splits the sign from the size: -2 becomes backward with count 2. Zero always comes out as
// forward, so a backward zero, as 月末営業日 needs for its second step, has to be written as a DayStep
// directly.
constexpr DayStep Counted(Kind kind, int signedCount) {
  return DayStep{kind, signedCount < 0, signedCount < 0 ? -signedCount : signedCount};
}
constexpr DayStep Plain(Kind kind) { return DayStep{kind}; }

// A name of one step or two.
struct FixedName {
  std::string_view name;
  DayStep first;
  // Comes after first in the list, and the order matters: 来月末 is one month on, then the end of
  // that month.
  std::optional<DayStep> second;
};

// For steps with several names, the first is the one shown.
constexpr FixedName kFixedNames[] = {
    {"今日", Counted(Kind::kDays, 0), {}},
    {"明日", Counted(Kind::kDays, 1), {}},
    {"昨日", Counted(Kind::kDays, -1), {}},
    {"明後日", Counted(Kind::kDays, 2), {}},
    {"一昨日", Counted(Kind::kDays, -2), {}},
    {"翌営業日", Counted(Kind::kBusinessDays, 1), {}},
    {"前営業日", Counted(Kind::kBusinessDays, -1), {}},
    {"月初", Plain(Kind::kStartOfMonth), {}},
    {"今月初", Plain(Kind::kStartOfMonth), {}},
    {"今月末", Plain(Kind::kEndOfMonth), {}},
    {"月末", Plain(Kind::kEndOfMonth), {}},
    {"来月初", Counted(Kind::kMonths, 1), Plain(Kind::kStartOfMonth)},
    {"来月末", Counted(Kind::kMonths, 1), Plain(Kind::kEndOfMonth)},
    {"先月末", Counted(Kind::kMonths, -1), Plain(Kind::kEndOfMonth)},
    {"月末営業日", Plain(Kind::kEndOfMonth), DayStep{Kind::kBusinessDays, true, 0}},
    {"月初営業日", Plain(Kind::kStartOfMonth), Counted(Kind::kBusinessDays, 0)},
    {"年度初め", Plain(Kind::kStartOfFiscalYear), {}},
    {"年度始め", Plain(Kind::kStartOfFiscalYear), {}},
    {"年度末", Plain(Kind::kEndOfFiscalYear), {}},
    {"今年度末", Plain(Kind::kEndOfFiscalYear), {}},
    {"来年度末", Counted(Kind::kYears, 1), Plain(Kind::kEndOfFiscalYear)},
    {"前年度末", Counted(Kind::kYears, -1), Plain(Kind::kEndOfFiscalYear)},
    {"四半期初め", Plain(Kind::kStartOfQuarter), {}},
    {"四半期末", Plain(Kind::kEndOfQuarter), {}},
    {"来四半期末", Counted(Kind::kMonths, 3), Plain(Kind::kEndOfQuarter)},
};

// A name of a weekday: the prefix says the kind of step, and a week moved first if any.
struct WeekPrefix {
  std::string_view name;
  Kind kind;
  std::optional<DayStep> weekMove;
};

// The first three rows share a kind, so only weekMove tells 今週, 来週 and 先週 apart when steps are
// named.
constexpr WeekPrefix kWeekPrefixes[] = {
    {"今週", Kind::kWeekdayOfWeek, {}},
    {"来週", Kind::kWeekdayOfWeek, Counted(Kind::kWeeks, 1)},
    {"先週", Kind::kWeekdayOfWeek, Counted(Kind::kWeeks, -1)},
    {"次の", Kind::kNextWeekday, {}},
    {"前の", Kind::kPreviousWeekday, {}},
};

// Monday first, as Weekday::FromMonday counts.
constexpr std::array<std::string_view, 7> kWeekdayNames = {"月曜", "火曜", "水曜", "木曜",
                                                           "金曜", "土曜", "日曜"};
constexpr std::string_view kDaySuffix = "日";  // 月曜日 as well as 月曜

struct CountedName {
  std::string_view suffix;
  Kind kind;
  bool backward;
  // True for just one row of each kind and direction; the other spellings are only read.
  bool shown;  // the spelling JapaneseNameOf gives
};

// Each suffix is compared with all the text after the digits, so 日後 cannot match 営業日後 and the
// order of rows does not matter for reading.
constexpr CountedName kCountedNames[] = {
    {"日後", Kind::kDays, false, true},
    {"日前", Kind::kDays, true, true},
    {"営業日後", Kind::kBusinessDays, false, true},
    {"営業日前", Kind::kBusinessDays, true, true},
    {"週間後", Kind::kWeeks, false, true},
    {"週間前", Kind::kWeeks, true, true},
    {"か月後", Kind::kMonths, false, true},
    {"か月前", Kind::kMonths, true, true},
    {"ヶ月後", Kind::kMonths, false, false},
    {"ヶ月前", Kind::kMonths, true, false},
    {"カ月後", Kind::kMonths, false, false},
    {"カ月前", Kind::kMonths, true, false},
    {"ヵ月後", Kind::kMonths, false, false},
    {"ヵ月前", Kind::kMonths, true, false},
    {"年後", Kind::kYears, false, true},
    {"年前", Kind::kYears, true, true},
};

constexpr std::array<std::string_view, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                               "５", "６", "７", "８", "９"};

// The ASCII digits of the number at the front of `text` (ASCII or full-width digits), which is
// left holding what follows.
std::string TakeDigits(std::string_view& text) {
  // The two digit forms may be mixed: 1２日後 gives 12 and leaves 日後. With no digit in front, the
  // result is empty and the text is unchanged.
  std::string digits;
  for (;;) {
    if (!text.empty() && IsAsciiDigit(text.front())) {
      digits += text.front();
      text.remove_prefix(1);
      continue;
    }
    bool found = false;
    for (std::size_t i = 0; i < kFullWidthDigits.size() && !found; ++i) {
      if (text.starts_with(kFullWidthDigits[i])) {
        digits += static_cast<char>('0' + i);
        text.remove_prefix(kFullWidthDigits[i].size());
        found = true;
      }
    }
    if (!found) return digits;
  }
}

std::optional<Weekday> WeekdayOfName(std::string_view name) {
  // Only one 日 at the end goes, so 日曜日 becomes 日曜, and 日曜 itself is untouched.
  if (name.ends_with(kDaySuffix)) name.remove_suffix(kDaySuffix.size());
  for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
    // The table starts at Monday but the number counts from Sunday: 月曜 at index 0 is passed as 1,
    // 日曜 at index 6 as 7.
    if (name == kWeekdayNames[i]) return Weekday(static_cast<unsigned>(i + 1));  // from Sunday
  }
  return std::nullopt;
}

std::optional<std::vector<DayStep>> StepsOfWeekdayName(std::string_view name) {
  for (const WeekPrefix& prefix : kWeekPrefixes) {
    if (!name.starts_with(prefix.name)) continue;
    const std::optional<Weekday> weekday = WeekdayOfName(name.substr(prefix.name.size()));
    if (!weekday) continue;
    std::vector<DayStep> steps;
    if (prefix.weekMove) steps.push_back(*prefix.weekMove);
    steps.push_back(DayStep{prefix.kind, false, 0, *weekday});
    return steps;
  }
  return std::nullopt;
}

std::optional<std::string> NameOfWeekdaySteps(std::span<const DayStep> steps) {
  const DayStep& last = steps.back();
  for (const WeekPrefix& prefix : kWeekPrefixes) {
    // The size check keeps 今週 from claiming a list that also moves the week. For +1w mon the 今週
    // row fails on size and 来週 matches; +2w mon fits no row and gets no name here.
    if (last.kind != prefix.kind || steps.size() != (prefix.weekMove ? 2u : 1u)) continue;
    if (prefix.weekMove && steps.front() != *prefix.weekMove) continue;
    return std::string(prefix.name).append(kWeekdayNames[last.weekday.FromMonday()]);
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::vector<DayStep>> StepsOfJapaneseName(std::string_view name) {
  for (const FixedName& fixed : kFixedNames) {
    if (fixed.name != name) continue;
    std::vector<DayStep> steps{fixed.first};
    if (fixed.second) steps.push_back(*fixed.second);
    return steps;
  }
  if (std::optional<std::vector<DayStep>> weekday = StepsOfWeekdayName(name)) return weekday;
  std::string_view rest = name;
  const std::string digits = TakeDigits(rest);
  if (digits.empty()) return std::nullopt;
  constexpr std::int64_t kLargest = std::numeric_limits<int>::max();
  // The digits are not empty here, so a missing value means a number past the limit, and it
  // becomes the limit: 99999999999日後 reads as 2147483647 days.
  const auto count = static_cast<int>(AsciiNumber(digits, kLargest).value_or(kLargest));
  for (const CountedName& counted : kCountedNames) {
    if (rest == counted.suffix) {
      return std::vector<DayStep>{DayStep{counted.kind, counted.backward, count}};
    }
  }
  return std::nullopt;
}

std::optional<std::string> JapaneseNameOf(std::span<const DayStep> steps) {
  // No table entry has more than two steps, and the calls of front and back below need at least
  // one.
  if (steps.empty() || steps.size() > 2) return std::nullopt;
  for (const FixedName& fixed : kFixedNames) {
    // Fixed names come before counted ones, so one day forward is shown as 明日 even if it was typed
    // as 1日後, while three days forward match no row and become 3日後 further down.
    if (steps.front() == fixed.first && steps.size() == (fixed.second ? 2u : 1u) &&
        (!fixed.second || steps.back() == *fixed.second)) {
      return std::string(fixed.name);
    }
  }
  if (std::optional<std::string> weekday = NameOfWeekdaySteps(steps)) return weekday;
  // ±N and a unit, N from 1 (+0w has no natural name).
  const DayStep& step = steps.front();
  if (steps.size() != 1 || step.count == 0) return std::nullopt;
  for (const CountedName& counted : kCountedNames) {
    if (counted.shown && counted.kind == step.kind && counted.backward == step.backward) {
      return std::to_string(step.count).append(counted.suffix);
    }
  }
  return std::nullopt;
}

}  // namespace koyomaru
