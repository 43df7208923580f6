#pragma once

#include <array>
#include <string>
#include <string_view>

namespace koyomaru {

// The days both 日付 boxes offer, in the order they are offered; anything else a person types
// is read as a day expression.
inline constexpr std::array<std::string_view, 20> kDayChoices{
    "今日",      "明日",     "昨日",     "明後日",   "一昨日",     "翌営業日", "前営業日",
    "3営業日後", "来週月曜", "来週火曜", "来週水曜", "来週木曜",   "来週金曜", "次の金曜",
    "月初",      "今月末",   "来月末",   "先月末",   "月末営業日", "1週間後",
};

// What a 日付 box's text is stored as: the canonical expression, the empty text for today (今日,
// +0d or nothing typed), or why it is no day.
struct TypedDay {
  std::string offset;
  std::string error;  // a Japanese sentence naming the step; empty when the text is a day
};
TypedDay OffsetOfTyped(std::string_view text);

// What a 日付 box shows for a stored offset: its Japanese name where it has one, the canonical
// text otherwise, and the stored text itself when it is no expression, so the user can mend it.
std::string DayTextOf(std::string_view offset);

}  // namespace koyomaru
