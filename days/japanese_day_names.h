#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "days/day_step.h"

namespace koyomaru {

// The Japanese names of the common day expressions, Shift_JIS: 今日, 明日, 昨日, 明後日,
// 一昨日, 翌営業日, 前営業日, 今週/来週/先週 + 月曜...日曜 (曜日 also read), 次の金曜, 前の金曜,
// 月初, 今月末, 来月末, 先月末, 来月初, 月末営業日, 月初営業日, 年度初め, 年度末, 来年度末,
// 前年度末, 四半期初め, 四半期末, 来四半期末 (of the fiscal year), and N日後/前, N営業日後/前,
// N週間後/前, Nか月後/前 (ヶ月, カ月 also read), N年後/前 with N in ASCII or full-width digits.

// The steps a name stands for, or nothing for a text that is no name. N is not held to any
// bound here (one past what an int holds reads as the largest int): the expression's parser
// judges counts, whichever way they were written.
std::optional<std::vector<DayStep>> StepsOfJapaneseName(std::string_view name);

// The name shown for the steps, where they have one: 来週月曜 for +1w mon, 3営業日後 for +3b;
// nothing for +1m -1b or +0w.
std::optional<std::string> JapaneseNameOf(std::span<const DayStep> steps);

}  // namespace koyomaru
