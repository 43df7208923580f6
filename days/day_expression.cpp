/*
 * Reads the text of a day expression into steps, writes steps back as text and applies them to a
 * day number. ParseDayExpression cuts the text into tokens and tries each as an ASCII code first,
 * then as a Japanese name; the counts of both pass the same caps. Apply carries the day from step
 * to step through Moved and stops at the first step that leaves the bounds. The tables of codes
 * serve parsing and CanonicalOf alike, so a spelling changed there changes in both directions.
 */
#include "days/day_expression.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "base/system_locale.h"
#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"
#include "calendar/fiscal_year.h"
#include "calendar/month_steps.h"
#include "calendar/weekday.h"
#include "days/holiday_calendar.h"
#include "days/japanese_day_names.h"

namespace koyomaru {

namespace {

using Kind = DayStep::Kind;

// Monday first, as Weekday::FromMonday counts.
constexpr std::array<std::string_view, 7> kWeekdayCodes = {"mon", "tue", "wed", "thu",
                                                           "fri", "sat", "sun"};
// Compared byte for byte with the text, so this literal has to be compiled to the encoding the
// text is in, the one whose lead bytes TokensOf asks for.
constexpr std::string_view kFullWidthSpace = "　";

// The steps that are a word and nothing else.
struct WordStep {
  std::string_view code;
  Kind kind;
};

constexpr std::array<WordStep, 6> kWordSteps{{
    {"som", Kind::kStartOfMonth},
    {"eom", Kind::kEndOfMonth},
    {"sofy", Kind::kStartOfFiscalYear},
    {"eofy", Kind::kEndOfFiscalYear},
    {"soq", Kind::kStartOfQuarter},
    {"eoq", Kind::kEndOfQuarter},
}};

struct CountedUnit {
  char letter;
  Kind kind;
  int cap;  // N beyond this leaves 0001-9999 from any day (business days: a sane bound)
  std::string_view unitName;
};

// The first four caps are the longest moves the range allows: 2958465 + 693593 = 3652058 days, a
// seventh of that rounded down is 521722 weeks, 9999 * 12 - 1 = 119987 months, and 9999 - 1 = 9998
// years.
constexpr std::array<CountedUnit, 5> kCountedUnits{{
    {'d', Kind::kDays, 3'652'058, "日"},
    {'w', Kind::kWeeks, 521'722, "週"},
    {'m', Kind::kMonths, 119'987, "か月"},
    {'y', Kind::kYears, 9'998, "年"},
    {'b', Kind::kBusinessDays, 99'999, "営業日"},
}};

// Works byte by byte, so it may also change a trail byte that falls in A to Z. ParseStep compares
// this copy with ASCII codes only; the Japanese lookup and the messages get the untouched token.
std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::optional<Weekday> WeekdayOfCode(std::string_view code) {
  for (std::size_t i = 0; i < kWeekdayCodes.size(); ++i) {
    // The table counts from Monday and the constructor from Sunday, hence i + 1; for sun that is
    // 7, which the constructor reduces to 0.
    if (code == kWeekdayCodes[i]) return Weekday(static_cast<unsigned>(i + 1));  // from Sunday
  }
  return std::nullopt;
}

std::string Unreadable(std::string_view shown) {
  return "「" + std::string(shown) +
         "」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 "
         "などと書きます）";
}

// Nothing for the kinds that count nothing.
const CountedUnit* UnitOf(Kind kind) {
  const auto unit = std::find_if(kCountedUnits.begin(), kCountedUnits.end(),
                                 [&](const CountedUnit& u) { return u.kind == kind; });
  // Points into a table of static storage, so the pointer stays valid after the return.
  return unit == kCountedUnits.end() ? nullptr : &*unit;
}

// Nothing for the kinds that are no word.
const WordStep* WordOf(Kind kind) {
  const auto word = std::find_if(kWordSteps.begin(), kWordSteps.end(),
                                 [&](const WordStep& w) { return w.kind == kind; });
  return word == kWordSteps.end() ? nullptr : &*word;
}

// A step of the ASCII codes: som, eofy, mon, >fri, <fri, ±N and a unit letter. N is capped
// to what an int holds; CheckCount judges it.
std::optional<DayStep> ParseStep(std::string_view token) {
  // Owns the bytes that `text` views, so it has to live as long as the parsing below.
  const std::string lowered = Lowered(token);
  const std::string_view text = lowered;
  for (const WordStep& word : kWordSteps) {
    if (text == word.code) return DayStep{word.kind};
  }
  if (const std::optional<Weekday> weekday = WeekdayOfCode(text)) {
    return DayStep{Kind::kWeekdayOfWeek, false, 0, *weekday};
  }
  if (text.size() > 1 && (text[0] == '>' || text[0] == '<')) {
    if (const std::optional<Weekday> weekday = WeekdayOfCode(text.substr(1))) {
      return DayStep{text[0] == '>' ? Kind::kNextWeekday : Kind::kPreviousWeekday, false, 0,
                     *weekday};
    }
  }
  // A sign, one digit and a letter are the least, so +d is no step. For -12w the digits are 12 and
  // the unit is found by w.
  if (text.size() >= 3 && (text[0] == '+' || text[0] == '-')) {
    const std::string_view digits = text.substr(1, text.size() - 2);
    const auto unit = std::find_if(kCountedUnits.begin(), kCountedUnits.end(),
                                   [&](const CountedUnit& u) { return u.letter == text.back(); });
    if (unit != kCountedUnits.end() && LeadingAsciiDigits(digits).size() == digits.size()) {
      constexpr std::int64_t kLargest = INT32_MAX;
      // A number AsciiNumber gives nothing for becomes INT32_MAX, which is above every cap, so
      // CheckCount reports it as too large instead of the token being called unreadable.
      const std::int64_t count = AsciiNumber(digits, kLargest).value_or(kLargest);
      return DayStep{unit->kind, text[0] == '-', static_cast<int>(count)};
    }
  }
  return std::nullopt;
}

// Whether the step's N stays within what its unit can go from any day; `error` names `shown`
// (what the user wrote for it) when it does not.
bool CheckCount(const DayStep& step, std::string_view shown, std::string& error) {
  const CountedUnit* unit = UnitOf(step.kind);
  // Steps without a unit, such as eom or >fri, count nothing and pass.
  if (unit == nullptr || step.count <= unit->cap) return true;
  error = "「" + std::string(shown) + "」の数が大きすぎます（" + std::string(unit->unitName) +
          "は " + std::to_string(unit->cap) + " まで）";
  return false;
}

// Tokens separated by ASCII blanks or full-width spaces, walked a character at a time so that a
// trail byte is never taken for a blank.
std::vector<std::string_view> TokensOf(std::string_view text) {
  const std::bitset<256> leadBytes = Cp932LeadBytes();
  // Views into `text`, whose bytes have to outlive them.
  std::vector<std::string_view> tokens;
  std::size_t begin = 0;
  std::size_t at = 0;
  // Drops empty stretches, so blanks at either end or several in a row yield no token.
  const auto cut = [&](std::size_t end) {
    if (end > begin) tokens.push_back(text.substr(begin, end - begin));
  };
  while (at < text.size()) {
    std::size_t separator = 0;
    if (IsBlank(text[at])) {
      separator = 1;
    } else if (text.substr(at).starts_with(kFullWidthSpace)) {
      separator = kFullWidthSpace.size();
    }
    if (separator != 0) {
      cut(at);
      at += separator;
      begin = at;
    } else {
      at += CharacterWidth(text, at, leadBytes);
    }
  }
  // The last token has no separator after it to trigger the cut.
  cut(text.size());
  return tokens;
}

// The day of the month is cut at each step and not remembered: from 2024-01-31, +1m +1m gives
// 2024-03-29, while +2m gives 2024-03-31.
std::optional<std::int64_t> MovedByMonths(std::int64_t day, std::int64_t months) {
  const std::optional<CivilDate> moved = MonthsOn(CivilDateOf(day), months);
  if (!moved) return std::nullopt;
  return DayNumberOf(*moved);
}

std::optional<std::int64_t> MovedByBusinessDays(std::int64_t day, const DayStep& step,
                                                const HolidayCalendar& calendar) {
  const int direction = step.backward ? -1 : 1;
  // Checking the bounds after each single day means the calendar is asked only about days in
  // range, and an endless run of closed days ends at the edge as nothing.
  const auto moveOn = [&]() {
    day += direction;
    return IsWithinDayBounds(day);
  };
  // Each count moves one day and then past closed ones: with only Saturday and Sunday closed, +1b
  // from a Friday passes both and lands on Monday.
  for (int i = 0; i < step.count; ++i) {
    if (!moveOn()) return std::nullopt;
    while (calendar.IsClosed(day)) {
      if (!moveOn()) return std::nullopt;
    }
  }
  // A count of 0 keeps an open day and rolls a closed one in the direction of the sign: with only
  // weekends closed, a Sunday goes to Monday by +0b and to Friday by -0b.
  if (step.count == 0) {
    while (calendar.IsClosed(day)) {
      if (!moveOn()) return std::nullopt;
    }
  }
  return day;
}

// Nothing when the step leaves 0001-01-01 to 9999-12-31.
std::optional<std::int64_t> Moved(std::int64_t day, const DayStep& step,
                                  const HolidayCalendar& calendar, int fiscalYearStart) {
  // Widened to 64 bits first, so the products with 7 and 12 below cannot overflow even for a count
  // near INT32_MAX, which an expression built straight from steps may hold.
  const std::int64_t signedCount = step.backward ? -std::int64_t{step.count} : step.count;
  std::int64_t moved = day;
  switch (step.kind) {
    case Kind::kDays:
      moved = day + signedCount;
      break;
    case Kind::kWeeks:
      moved = day + 7 * signedCount;
      break;
    case Kind::kMonths:
      return MovedByMonths(day, signedCount);
    case Kind::kYears:
      return MovedByMonths(day, 12 * signedCount);
    case Kind::kBusinessDays:
      return MovedByBusinessDays(day, step, calendar);
    case Kind::kStartOfMonth:
      moved = day - (CivilDateOf(day).day - 1);
      break;
    case Kind::kEndOfMonth: {
      const CivilDate date = CivilDateOf(day);
      moved = day + (DaysInMonth(date.year, date.month) - date.day);
      break;
    }
    case Kind::kStartOfFiscalYear: {
      // May be 0 near the lower bound: 0001-02-10 with a start in April is in fiscal 0, whose
      // first day is left to the bounds check at the end.
      const int fiscalYear = FiscalYearOf(CivilDateOf(day), fiscalYearStart);
      moved = DayNumberOf(FiscalYearFirstDay(fiscalYear, fiscalYearStart));
      break;
    }
    case Kind::kEndOfFiscalYear: {
      const int fiscalYear = FiscalYearOf(CivilDateOf(day), fiscalYearStart);
      moved = DayNumberOf(FiscalYearLastDay(fiscalYear, fiscalYearStart));
      break;
    }
    case Kind::kStartOfQuarter:
      moved = DayNumberOf(FiscalQuarterFirstDay(CivilDateOf(day), fiscalYearStart));
      break;
    case Kind::kEndOfQuarter:
      moved = DayNumberOf(FiscalQuarterLastDay(CivilDateOf(day), fiscalYearStart));
      break;
    case Kind::kWeekdayOfWeek:
      // Back to the week's Monday, then forward: from Wednesday 2024-01-10, mon gives the 8th and
      // sun the 14th.
      moved = day - WeekdayOf(day).FromMonday() + step.weekday.FromMonday();
      break;
    case Kind::kNextWeekday:
      // DaysFrom gives the 0 to 6 days since that weekday last fell, so the move is 1 to 7 days:
      // >fri goes 7 - 3 = 4 on from a Monday and a full 7 from a Friday.
      moved = day + 7 - DaysFrom(step.weekday, WeekdayOf(day));
      break;
    case Kind::kPreviousWeekday:
      // The mirror case, 1 to 7 days back: <fri from a Monday is -7 + 4 = -3.
      moved = day - 7 + DaysFrom(WeekdayOf(day), step.weekday);
      break;
  }
  // Covers the kinds that leave the switch by break; month, year and business steps have returned
  // with their own check.
  if (!IsWithinDayBounds(moved)) return std::nullopt;
  return moved;
}

}  // namespace

std::string CanonicalOf(const DayStep& step) {
  // Built by appending: GCC 12 at -O3 misreads `"x" + std::string` as an overlapping copy.
  std::string text;
  const auto weekday = [&] { return kWeekdayCodes[step.weekday.FromMonday()]; };
  if (const WordStep* word = WordOf(step.kind)) return std::string(word->code);
  switch (step.kind) {
    case Kind::kWeekdayOfWeek:
      return std::string(weekday());
    case Kind::kNextWeekday:
      return text.append(">").append(weekday());
    case Kind::kPreviousWeekday:
      return text.append("<").append(weekday());
    default:
      break;
  }
  // The sign is written for a count of 0 too, since +0b and -0b roll opposite ways.
  text.append(step.backward ? "-" : "+").append(std::to_string(step.count));
  // Never null here: word kinds and weekday kinds have returned above, and each of the kinds left
  // has a row in kCountedUnits.
  text += UnitOf(step.kind)->letter;
  return text;
}

// An expression without steps gives an empty string, which ParseDayExpression refuses to read
// back.
std::string DayExpression::Canonical() const {
  std::string text;
  for (const DayStep& step : steps_) {
    if (!text.empty()) text += ' ';
    text += CanonicalOf(step);
  }
  return text;
}

// Moved hands the calendar on for business steps alone, so false means that holidays cannot change
// the result.
bool DayExpression::UsesCalendar() const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [](const DayStep& step) { return step.kind == Kind::kBusinessDays; });
}

ShiftedDay DayExpression::Apply(std::int64_t day, const HolidayCalendar& calendar,
                                int fiscalYearStart) const {
  // Moved tests the day it reaches, not the one it starts from, so the given day is tested here.
  if (!IsWithinDayBounds(day)) {
    return ShiftedDay{std::nullopt, "元の日付が 0001/01/01～9999/12/31 の外にあります"};
  }
  if (fiscalYearStart < 1 || fiscalYearStart > 12) fiscalYearStart = kDefaultFiscalYearStart;
  // Order matters: from 2024-01-31, "+1d eom" gives 2024-02-29 but "eom +1d" gives 2024-02-01. A
  // day out of bounds on the way is an error even if a later step would return, as with "+1d -1d"
  // from 9999-12-31.
  for (const DayStep& step : steps_) {
    const std::optional<std::int64_t> moved = Moved(day, step, calendar, fiscalYearStart);
    if (!moved) {
      return ShiftedDay{std::nullopt, "「" + CanonicalOf(step) +
                                          "」で日付が 0001/01/01～9999/12/31 の外に出ます"};
    }
    day = *moved;
  }
  return ShiftedDay{day, {}};
}

std::string DisplayNameOf(const DayExpression& expression) {
  std::optional<std::string> name = JapaneseNameOf(expression.Steps());
  return name ? std::move(*name) : expression.Canonical();
}

ParsedDayExpression ParseDayExpression(std::string_view text) {
  const std::vector<std::string_view> tokens = TokensOf(text);
  if (tokens.empty()) return ParsedDayExpression{std::nullopt, "日の式が空です"};
  std::vector<DayStep> steps;
  std::string error;
  // The first token that fails ends the parse, so the message names the leftmost one and no
  // partial expression is returned.
  for (const std::string_view token : tokens) {
    if (const std::optional<DayStep> step = ParseStep(token)) {
      if (!CheckCount(*step, token, error)) return ParsedDayExpression{std::nullopt, error};
      steps.push_back(*step);
      continue;
    }
    const std::optional<std::vector<DayStep>> named = StepsOfJapaneseName(token);
    if (!named) return ParsedDayExpression{std::nullopt, Unreadable(token)};
    // Each step of the name is checked by itself, but the message shows the whole token, since
    // that is what the user wrote.
    for (const DayStep& step : *named) {
      if (!CheckCount(step, token, error)) return ParsedDayExpression{std::nullopt, error};
      steps.push_back(step);
    }
  }
  return ParsedDayExpression{DayExpression(std::move(steps)), {}};
}

}  // namespace koyomaru
