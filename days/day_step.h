#pragma once

#include <cstdint>

#include "calendar/weekday.h"

namespace koyomaru {

// One step of a day expression. Parsed from its ASCII code (+1w, eom, >fri) or from a Japanese
// name of a few steps (来週金曜), and named back from the steps, never from their text.
struct DayStep {
  enum class Kind : std::uint8_t {
    kDays,               // ±Nd
    kWeeks,              // ±Nw
    kMonths,             // ±Nm: the day of month kept, cut to the month's last day
    kYears,              // ±Ny: likewise, so 2024-02-29 +1y is 2025-02-28
    kBusinessDays,       // ±Nb: N times one day on and then past every closed day; ±0b rolls
    kStartOfMonth,       // som
    kEndOfMonth,         // eom
    kStartOfFiscalYear,  // sofy: the first day of the fiscal year (年度) holding the day
    kEndOfFiscalYear,    // eofy
    kStartOfQuarter,     // soq: of the fiscal quarter, counted from the fiscal year's start
    kEndOfQuarter,       // eoq
    kWeekdayOfWeek,      // mon ... sun: that day of the Monday-to-Sunday week
    kNextWeekday,        // >fri: the first such weekday strictly after
    kPreviousWeekday     // <fri: the last one strictly before
  };
  Kind kind = Kind::kDays;
  bool backward = false;      // the minus sign; -0b differs from +0b
  int count = 0;              // N of the counted kinds
  Weekday weekday = kMonday;  // of the weekday kinds

  friend bool operator==(const DayStep&, const DayStep&) = default;
};

}  // namespace koyomaru
