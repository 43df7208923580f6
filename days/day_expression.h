#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace koyomaru {

class HolidayCalendar;

// One step of a day expression, as its canonical text says it.
struct DayStep {
  enum class Kind : std::uint8_t {
    kDays,            // ±Nd
    kWeeks,           // ±Nw
    kMonths,          // ±Nm: the day of month kept, cut to the month's last day
    kYears,           // ±Ny: likewise, so 2024-02-29 +1y is 2025-02-28
    kBusinessDays,    // ±Nb: N times one day on and then past every closed day; ±0b rolls
    kStartOfMonth,    // som
    kEndOfMonth,      // eom
    kWeekdayOfWeek,   // mon ... sun: that day of the Monday-to-Sunday week
    kNextWeekday,     // >fri: the first such weekday strictly after
    kPreviousWeekday  // <fri: the last one strictly before
  };
  Kind kind = Kind::kDays;
  bool backward = false;  // the minus sign; -0b differs from +0b
  int count = 0;          // N, or the weekday: 0 Monday ... 6 Sunday
  friend bool operator==(const DayStep&, const DayStep&) = default;
};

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

  // The day number `day` (as in formatting/civil_days.h) moved by every step; only business
  // steps read the calendar. A day outside 0001-01-01 to 9999-12-31, given or reached, is an
  // error naming the step.
  ShiftedDay Apply(std::int64_t day, const HolidayCalendar& calendar) const;

  friend bool operator==(const DayExpression&, const DayExpression&) = default;

 private:
  std::vector<DayStep> steps_;
};

struct ParsedDayExpression {
  std::optional<DayExpression> expression;
  std::string error;  // a Japanese sentence naming the step, when there is no expression
};

// Steps separated by blanks (a full-width space too): `+3d`, `-1w`, `+1m`, `-2y`, `+1b`, `-0b`,
// `som`, `eom`, `mon`...`sun`, `>fri`, `<fri`, letters in either case; or a Japanese name of a
// few steps (明日, 翌営業日, 来週月曜, 月末営業日, 3日後, ３営業日前 ...; see
// japanese_day_names.h). N is at most what stays inside 0001-9999 (business days: 99999).
ParsedDayExpression ParseDayExpression(std::string_view text);

// The canonical text of one step.
std::string CanonicalOf(const DayStep& step);

}  // namespace koyomaru
