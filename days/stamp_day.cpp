/*
 * Parses an item's offset text into state that Shift can reuse: Set replaces expression, error and
 * name together, and Shift reads them without changing them.
 */
#include "days/stamp_day.h"

#include <cstdint>

#include "base/ascii.h"
#include "calendar/moment.h"

namespace koyomaru {

bool StampDay::Set(std::string_view offset) {
  // A new object already holds the empty text, so a first call with it returns false.
  if (offset == text_) return false;
  text_.assign(offset);
  expression_.reset();
  error_.clear();
  name_.clear();
  if (TrimBlanks(offset).empty()) return true;
  ParsedDayExpression parsed = ParseDayExpression(offset);
  if (!parsed.expression) {
    error_ = std::move(parsed.error);
    return true;
  }
  expression_ = std::move(parsed.expression);
  name_ = DisplayNameOf(*expression_);
  return true;
}

std::optional<Moment> StampDay::Shift(Moment now, const HolidayCalendar& calendar,
                                      int fiscalYearStart, std::string& error) const {
  if (!error_.empty()) {
    error = error_;
    return std::nullopt;
  }
  if (!expression_) return now;
  // Moved on by one day, 45000.25 splits into day 45000 and 21600000 ms and comes back as
  // 45001.25.
  const SplitMoment split = SplitOf(now);
  const ShiftedDay shifted = expression_->Apply(split.dayNumber, calendar, fiscalYearStart);
  if (!shifted.day) {
    error = shifted.error;
    return std::nullopt;
  }
  // Whole milliseconds, as the formatter splits a moment, so the time of day comes back
  // exactly as it was.
  const std::int64_t milliseconds = *shifted.day * kMillisecondsPerDay + split.millisecondOfDay;
  return static_cast<double>(milliseconds) / static_cast<double>(kMillisecondsPerDay);
}

}  // namespace koyomaru
