#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "days/day_step.h"

namespace koyomaru {

class HolidayCalendar;

// The day a stamp is of, or why there is none (a Japanese sentence naming the step).
struct ShiftedDay {
  std::optional<std::int64_t> day;
  std::string error;
};

// Which day a stamp is of, relative to a given day: steps applied left to right. Compiled once
// from its text; applying it allocates nothing on success.
class DayExpression {
 public:
  explicit DayExpression(std::vector<DayStep> steps) : steps_(std::move(steps)) {}

  const std::vector<DayStep>& Steps() const { return steps_; }
  // The ASCII text that parses back to the same steps: steps joined by one blank, e.g.
  // "+1w mon", "eom -0b", ">fri".
  std::string Canonical() const;
  bool UsesCalendar() const;

  // The day number `day` (as in calendar/civil_days.h) moved by every step; only business
  // steps read the calendar, only fiscal steps `fiscalYearStart`, the month (1-12) fiscal years
  // start in; any other number counts as April, as a FiscalYearStart= naming no month does. A
  // day outside 0001-01-01 to 9999-12-31, given or reached, is an error naming the step.
  ShiftedDay Apply(std::int64_t day, const HolidayCalendar& calendar, int fiscalYearStart) const;

  friend bool operator==(const DayExpression&, const DayExpression&) = default;

 private:
  std::vector<DayStep> steps_;
};

struct ParsedDayExpression {
  std::optional<DayExpression> expression;
  std::string error;  // a Japanese sentence naming the step, when there is no expression
};

// Steps separated by blanks (a full-width space too): `+3d`, `-1w`, `+1m`, `-2y`, `+1b`, `-0b`,
// `som`, `eom`, `sofy`, `eofy`, `soq`, `eoq`, `mon`...`sun`, `>fri`, `<fri`, letters in either
// case; or a Japanese name of a few steps (明日, 翌営業日, 来週月曜, 月末営業日, 年度末, 3日後,
// ３営業日前 ...; see japanese_day_names.h). N is at most what stays inside 0001-9999 (business
// days: 99999).
ParsedDayExpression ParseDayExpression(std::string_view text);

// The canonical text of one step.
std::string CanonicalOf(const DayStep& step);

// What the menu and the dialog call the expression: its Japanese name where it has one (see
// japanese_day_names.h), its canonical text otherwise ("+1w mon" → 来週月曜, "+3b" →
// 3営業日後, "+1m -1b" stays).
std::string DisplayNameOf(const DayExpression& expression);

}  // namespace koyomaru
