#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "calendar/fiscal_year.h"

namespace koyomaru {

// How the numbers of a stamp are written. The pattern language stays as it is; these are
// options of a stamp item beside its pattern.
enum class DigitStyle : std::uint8_t {
  kAscii,      // 0-9, as the pattern alone writes them
  kFullWidth,  // ０-９, padding kept
  kKanji,      // 二〇二六 for the Western year, 十二 and 三十一 for the rest, no padding
  kDaiji,  // as kanji, with 壱 弐 参 拾 for 一 二 三 十, as family registers write dates
};

// The style a stamp is rendered in. The default renders exactly what the pattern alone does.
struct StampStyle {
  DigitStyle digits = DigitStyle::kAscii;
  // The first year of an era is written 元 by the era-year tokens.
  bool gannen = false;
  // The year tokens count the fiscal year (年度) that holds the day.
  bool fiscalYear = false;
  int fiscalYearStart = kDefaultFiscalYearStart;  // 1-12

  bool IsPlain() const { return digits == DigitStyle::kAscii && !gannen && !fiscalYear; }

  friend bool operator==(const StampStyle&, const StampStyle&) = default;
};

// The Digits= value that names `style`: "full", "kanji" or "daiji"; empty for ASCII digits,
// which no key says.
constexpr std::string_view DigitStyleName(DigitStyle style) {
  switch (style) {
    case DigitStyle::kAscii:
      break;
    case DigitStyle::kFullWidth:
      return "full";
    case DigitStyle::kKanji:
      return "kanji";
    case DigitStyle::kDaiji:
      return "daiji";
  }
  return {};
}

// The style a Digits= value names: "full", "kanji" or "daiji", in any case and with blanks
// around it; empty for ASCII. Nothing for any other text, which renders as if it were empty.
std::optional<DigitStyle> DigitStyleNamed(std::string_view text);

}  // namespace koyomaru
