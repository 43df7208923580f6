#pragma once

#include <array>
#include <string>
#include <string_view>

#include "formatting/stamp_style.h"
#include "settings/stamp_item.h"

namespace koyomaru {

// One choice of an item editor's 数字 box: its name there and in the list. It saves
// DigitStyleName(style), which is empty for ASCII digits, whose key is removed.
struct DigitChoice {
  DigitStyle style;
  std::string_view name;
};

// In the order the box offers them.
inline constexpr std::array<DigitChoice, 4> kDigitChoices{{
    {DigitStyle::kAscii, "半角"},
    {DigitStyle::kFullWidth, "全角"},
    {DigitStyle::kKanji, "漢数字"},
    {DigitStyle::kDaiji, "大字"},
}};

// The choice that shows a Digits= value: 半角 for a value that names no style, as it renders.
int DigitChoiceOf(std::string_view digits);

// Why a Digits= value renders as ASCII digits, in Japanese; empty for a value that names a style.
std::string DigitsFinding(std::string_view digits);

// A sub item as the list shows it: the pattern as stored, the day unless it is today, the
// options it has and its key, e.g. `yy/m/d  [明日] [漢数字・元年・年度] [Ctrl+Alt+2]`.
std::string ListLineOf(const StampItem& item);

}  // namespace koyomaru
