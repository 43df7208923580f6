#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/moment.h"
#include "days/day_expression.h"

namespace koyomaru {

class HolidayCalendar;

// The day an item's stamp is of, kept between refreshes beside its pattern: the item's offset
// text is read at every refresh but parsed again only when it changed.
class StampDay {
 public:
  // Returns whether the text differs from the last call's.
  bool Set(std::string_view offset);

  // The empty text (or blanks): the stamp is of today and the item has no name.
  bool IsToday() const { return !expression_ && error_.empty(); }
  bool UsesCalendar() const { return expression_ && expression_->UsesCalendar(); }
  // Why the text is no day expression, a Japanese sentence naming the step; empty otherwise.
  const std::string& Error() const { return error_; }
  // What the menu and the dialog call the day: 明日, 3営業日後, or the canonical text where
  // there is no Japanese name; empty for today.
  const std::string& Name() const { return name_; }
  const std::optional<DayExpression>& Expression() const { return expression_; }

  // `now` moved to the expression's day, its time of day kept; `now` itself for today. Fiscal
  // steps count from `fiscalYearStart` (1-12). Nothing when the text is no expression or the
  // day falls outside 0001-9999, and `error` says why. Allocates nothing when it succeeds.
  std::optional<Moment> Shift(Moment now, const HolidayCalendar& calendar, int fiscalYearStart,
                              std::string& error) const;

 private:
  std::string text_;
  std::optional<DayExpression> expression_;
  std::string error_;
  std::string name_;
};

}  // namespace koyomaru
