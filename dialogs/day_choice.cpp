#include "dialogs/day_choice.h"

#include "base/ascii.h"
#include "days/day_expression.h"

namespace koyomaru {

namespace {

// Today as an expression: saved as no offset at all, which the file has always meant.
constexpr std::string_view kToday = "+0d";
constexpr std::string_view kTodayName = "今日";

}  // namespace

TypedDay OffsetOfTyped(std::string_view text) {
  if (TrimBlanks(text).empty()) return {};
  ParsedDayExpression parsed = ParseDayExpression(text);
  if (!parsed.expression) return {{}, std::move(parsed.error)};
  std::string canonical = parsed.expression->Canonical();
  if (canonical == kToday) canonical.clear();
  return {std::move(canonical), {}};
}

std::string DayTextOf(std::string_view offset) {
  if (TrimBlanks(offset).empty()) return std::string(kTodayName);
  const ParsedDayExpression parsed = ParseDayExpression(offset);
  if (!parsed.expression) return std::string(offset);
  return DisplayNameOf(*parsed.expression);
}

}  // namespace koyomaru
