// Parses arbitrary text as a day expression and applies it. The first four bytes pick the day
// between 0001-01-01 and 9999-12-31, the fifth whether the user closes the year end; the rest is
// the text. A text gives an expression or an error, never both; the canonical text and the
// name shown read back as the same steps; the day reached stays within the years 1-9999 or is
// an error; a business step never ends on a closed day.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "calendar/day_bounds.h"
#include "calendar/fiscal_year.h"
#include "days/day_expression.h"
#include "days/holiday_calendar.h"
#include "days/own_closed_days.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 5;
  if (size < kHeader) return 0;
  std::uint32_t raw = 0;
  std::memcpy(&raw, data, sizeof raw);
  const std::int64_t day =
      koyomaru::kFirstDayNumber +
      raw % static_cast<std::uint32_t>(koyomaru::kLastDayNumber - koyomaru::kFirstDayNumber + 1);
  const std::string_view text(reinterpret_cast<const char*>(data + kHeader), size - kHeader);

  const koyomaru::ParsedDayExpression parsed = koyomaru::ParseDayExpression(text);
  Require(parsed.expression.has_value() == parsed.error.empty());
  if (!parsed.expression) return 0;
  const koyomaru::DayExpression& expression = *parsed.expression;
  Require(!expression.Steps().empty());
  Require(koyomaru::ParseDayExpression(expression.Canonical()).expression == expression);
  Require(koyomaru::ParseDayExpression(koyomaru::DisplayNameOf(expression)).expression ==
          expression);

  koyomaru::OwnClosedDays own;
  if (data[4] & 1) own = koyomaru::ParseOwnClosedDays("12/29-1/3,8/13-8/15").days;
  const koyomaru::HolidayCalendar calendar(koyomaru::HolidayFile(), std::move(own));
  const koyomaru::ShiftedDay shifted =
      expression.Apply(day, calendar, koyomaru::kDefaultFiscalYearStart);
  Require(shifted.day.has_value() == shifted.error.empty());
  if (!shifted.day) return 0;
  Require(koyomaru::IsWithinDayBounds(*shifted.day));
  const koyomaru::DayStep& last = expression.Steps().back();
  if (last.kind == koyomaru::DayStep::Kind::kBusinessDays) {
    Require(!calendar.IsClosed(*shifted.day));
  }
  return 0;
}
