#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

class DayExpression;

// The Japanese names of the common day expressions, Shift_JIS: 今日, 明日, 昨日, 明後日,
// 一昨日, 翌営業日, 前営業日, 今週/来週/先週 + 月曜...日曜 (曜日 also read), 次の金曜, 前の金曜,
// 月初, 今月末, 来月末, 先月末, 来月初, 月末営業日, 月初営業日, and N日後/前, N営業日後/前,
// N週間後/前, Nか月後/前 (ヶ月, カ月 also read), N年後/前 with N in ASCII or full-width digits.

// The canonical text a name stands for (N as ASCII digits, unchecked), or nothing for a text
// that is no name.
std::optional<std::string> CanonicalOfJapaneseName(std::string_view name);

// The name shown for a canonical text: its Japanese name where it has one, the canonical text
// itself otherwise ("+1w mon" → 来週月曜, "+3b" → 3営業日後, "+1m -1b" stays).
std::string DisplayNameOf(const DayExpression& expression);

}  // namespace koyomaru
