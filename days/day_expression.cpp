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
#include "days/day_bounds.h"
#include "days/holiday_calendar.h"
#include "days/japanese_day_names.h"
#include "formatting/civil_days.h"

namespace koyomaru {

namespace {

using Kind = DayStep::Kind;

constexpr std::array<std::string_view, 7> kWeekdayCodes = {"mon", "tue", "wed", "thu",
                                                           "fri", "sat", "sun"};
constexpr std::string_view kFullWidthSpace = "　";

struct CountedUnit {
  char letter;
  Kind kind;
  int cap;  // N beyond this leaves 0001-9999 from any day (business days: a sane bound)
  std::string_view unitName;
};

constexpr std::array<CountedUnit, 5> kCountedUnits{{
    {'d', Kind::kDays, 3'652'058, "日"},
    {'w', Kind::kWeeks, 521'722, "週"},
    {'m', Kind::kMonths, 119'987, "か月"},
    {'y', Kind::kYears, 9'998, "年"},
    {'b', Kind::kBusinessDays, 99'999, "営業日"},
}};

std::string Lowered(std::string_view text) {
  std::string lowered(text);
  for (char& c : lowered) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lowered;
}

std::optional<int> WeekdayOfCode(std::string_view code) {
  for (std::size_t i = 0; i < kWeekdayCodes.size(); ++i) {
    if (code == kWeekdayCodes[i]) return static_cast<int>(i);
  }
  return std::nullopt;
}

std::string Unreadable(std::string_view shown) {
  return "「" + std::string(shown) +
         "」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、翌営業日 "
         "などと書きます）";
}

// One canonical step, or the error naming `shown` (what the user wrote for it).
std::optional<DayStep> ParseStep(std::string_view token, std::string_view shown,
                                 std::string& error) {
  const std::string lowered = Lowered(token);
  const std::string_view text = lowered;
  if (text == "som") return DayStep{Kind::kStartOfMonth, false, 0};
  if (text == "eom") return DayStep{Kind::kEndOfMonth, false, 0};
  if (const std::optional<int> weekday = WeekdayOfCode(text)) {
    return DayStep{Kind::kWeekdayOfWeek, false, *weekday};
  }
  if (text.size() > 1 && (text[0] == '>' || text[0] == '<')) {
    if (const std::optional<int> weekday = WeekdayOfCode(text.substr(1))) {
      return DayStep{text[0] == '>' ? Kind::kNextWeekday : Kind::kPreviousWeekday, false, *weekday};
    }
  }
  if (text.size() >= 3 && (text[0] == '+' || text[0] == '-')) {
    const std::string_view digits = text.substr(1, text.size() - 2);
    const auto unit = std::find_if(kCountedUnits.begin(), kCountedUnits.end(),
                                   [&](const CountedUnit& u) { return u.letter == text.back(); });
    if (unit != kCountedUnits.end() &&
        std::all_of(digits.begin(), digits.end(), [](char c) { return c >= '0' && c <= '9'; })) {
      const std::string_view significant = digits.substr(
          std::min(digits.find_first_not_of('0'), digits.size()));  // leading zeros say nothing
      std::int64_t count = 0;
      for (const char c : significant.substr(0, 8)) count = count * 10 + (c - '0');
      if (significant.size() > 8 || count > unit->cap) {
        error = "「" + std::string(shown) + "」の数が大きすぎます（" + std::string(unit->unitName) +
                "は " + std::to_string(unit->cap) + " まで）";
        return std::nullopt;
      }
      return DayStep{unit->kind, text[0] == '-', static_cast<int>(count)};
    }
  }
  error = Unreadable(shown);
  return std::nullopt;
}

// Tokens separated by ASCII blanks or full-width spaces, walked a character at a time so that a
// trail byte is never taken for a blank.
std::vector<std::string_view> TokensOf(std::string_view text) {
  const std::bitset<256> leadBytes = Cp932LeadBytes();
  std::vector<std::string_view> tokens;
  std::size_t begin = 0;
  std::size_t at = 0;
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
  cut(text.size());
  return tokens;
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

std::int64_t FloorDivide(std::int64_t a, std::int64_t b) {
  return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0);
}

std::optional<std::int64_t> MovedByMonths(std::int64_t day, std::int64_t months) {
  const CivilDate date = CivilDateOf(day);
  const std::int64_t monthIndex = std::int64_t{date.year} * 12 + (date.month - 1) + months;
  const std::int64_t year = FloorDivide(monthIndex, 12);
  if (year < kFirstYear || year > kLastYear) return std::nullopt;
  const int month = static_cast<int>(monthIndex - year * 12) + 1;
  const int dayOfMonth = std::min(date.day, DaysInMonth(static_cast<int>(year), month));
  return DayNumberOf(CivilDate{static_cast<int>(year), month, dayOfMonth});
}

std::optional<std::int64_t> MovedByBusinessDays(std::int64_t day, const DayStep& step,
                                                const HolidayCalendar& calendar) {
  const int direction = step.backward ? -1 : 1;
  const auto moveOn = [&]() {
    day += direction;
    return IsWithinDayBounds(day);
  };
  for (int i = 0; i < step.count; ++i) {
    if (!moveOn()) return std::nullopt;
    while (calendar.IsClosed(day)) {
      if (!moveOn()) return std::nullopt;
    }
  }
  if (step.count == 0) {
    while (calendar.IsClosed(day)) {
      if (!moveOn()) return std::nullopt;
    }
  }
  return day;
}

// Nothing when the step leaves 0001-01-01 to 9999-12-31.
std::optional<std::int64_t> Moved(std::int64_t day, const DayStep& step,
                                  const HolidayCalendar& calendar) {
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
    case Kind::kWeekdayOfWeek:
      moved = day - MondayBasedWeekdayOf(day) + step.count;
      break;
    case Kind::kNextWeekday:
      moved = day + 7 - (MondayBasedWeekdayOf(day) - step.count + 7) % 7;
      break;
    case Kind::kPreviousWeekday:
      moved = day - 7 + (step.count - MondayBasedWeekdayOf(day) + 7) % 7;
      break;
  }
  if (!IsWithinDayBounds(moved)) return std::nullopt;
  return moved;
}

}  // namespace

std::string CanonicalOf(const DayStep& step) {
  // Built by appending: GCC 12 at -O3 misreads `"x" + std::string` as an overlapping copy.
  std::string text;
  const auto weekday = [&] { return kWeekdayCodes[static_cast<std::size_t>(step.count)]; };
  switch (step.kind) {
    case Kind::kStartOfMonth:
      return "som";
    case Kind::kEndOfMonth:
      return "eom";
    case Kind::kWeekdayOfWeek:
      return std::string(weekday());
    case Kind::kNextWeekday:
      return text.append(">").append(weekday());
    case Kind::kPreviousWeekday:
      return text.append("<").append(weekday());
    default:
      break;
  }
  const auto unit = std::find_if(kCountedUnits.begin(), kCountedUnits.end(),
                                 [&](const CountedUnit& u) { return u.kind == step.kind; });
  text.append(step.backward ? "-" : "+").append(std::to_string(step.count));
  text += unit->letter;
  return text;
}

std::string DayExpression::Canonical() const {
  std::string text;
  for (const DayStep& step : steps_) {
    if (!text.empty()) text += ' ';
    text += CanonicalOf(step);
  }
  return text;
}

bool DayExpression::UsesCalendar() const {
  return std::any_of(steps_.begin(), steps_.end(),
                     [](const DayStep& step) { return step.kind == Kind::kBusinessDays; });
}

ShiftedDay DayExpression::Apply(std::int64_t day, const HolidayCalendar& calendar) const {
  if (!IsWithinDayBounds(day)) {
    return ShiftedDay{std::nullopt, "元の日付が 0001/01/01～9999/12/31 の外にあります"};
  }
  for (const DayStep& step : steps_) {
    const std::optional<std::int64_t> moved = Moved(day, step, calendar);
    if (!moved) {
      return ShiftedDay{std::nullopt, "「" + CanonicalOf(step) +
                                          "」で日付が 0001/01/01～9999/12/31 の外に出ます"};
    }
    day = *moved;
  }
  return ShiftedDay{day, {}};
}

ParsedDayExpression ParseDayExpression(std::string_view text) {
  const std::vector<std::string_view> tokens = TokensOf(text);
  if (tokens.empty()) return ParsedDayExpression{std::nullopt, "日の式が空です"};
  std::vector<DayStep> steps;
  std::string error;
  for (const std::string_view token : tokens) {
    if (const std::optional<DayStep> step = ParseStep(token, token, error)) {
      steps.push_back(*step);
      continue;
    }
    const std::optional<std::string> named = CanonicalOfJapaneseName(token);
    if (!named)
      return ParsedDayExpression{std::nullopt, IsAscii(token) ? error : Unreadable(token)};
    for (const std::string_view part : TokensOf(*named)) {
      error.clear();
      const std::optional<DayStep> step = ParseStep(part, token, error);
      if (!step) return ParsedDayExpression{std::nullopt, error};
      steps.push_back(*step);
    }
  }
  return ParsedDayExpression{DayExpression(std::move(steps)), {}};
}

}  // namespace koyomaru
