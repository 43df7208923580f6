#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/system_locale.h"
#include "formatting/stamp_style.h"
#include "formatting/stamp_writer.h"

namespace koyomaru {

// How a number is read out in kanji: 二〇二六 for the Western year, as documents write it, and
// 十二 or 三十一 for everything else.
enum class NumberReading : std::uint8_t { kPositional, kDigitByDigit };

// Up to three characters: 二十四, ０９. Double-byte in the program; room for UTF-8 too, which a
// compiler without a code-page-932 execution character set (the fuzz build's) stores.
struct Numeral {
  std::array<char, 12> bytes{};
  std::uint8_t size = 0;

  constexpr void Add(std::string_view character) {
    for (const char byte : character) bytes[size++] = byte;
  }
  std::string_view Text() const { return std::string_view(bytes.data(), size); }
};

// The numbers 0 to 99 as a style writes them read positionally: [0] with at least one digit,
// [1] with at least two. Months, days and times are all such numbers, so a stamp looks them up.
using SmallNumerals = std::array<std::array<Numeral, 100>, 2>;

// For full-width, kanji and 大字 digits; nothing for ASCII, which the formatter writes itself.
const SmallNumerals* SmallNumeralsOf(DigitStyle style);

// 元, for the first year of an era.
inline constexpr std::string_view kFirstEraYear = "元";

// `number` written in `style`: ASCII and full-width digits and digit-by-digit kanji keep at
// least `minDigits` digits; positional kanji drop the padding. Positional kanji stop at 9999:
// longer numbers are read digit by digit.
[[nodiscard]] StampCursor AppendStyledNumber(StampWriter& out, StampCursor cursor, unsigned number,
                                             std::size_t minDigits, DigitStyle style,
                                             NumberReading reading);

// A text the locale gives (a month name such as 3月, an era year the calendar service wrote)
// with each run of ASCII digits written as a number in `style`, read positionally and with its
// padding kept where the style keeps padding; the rest as it stands.
[[nodiscard]] StampCursor AppendStyledText(StampWriter& out, StampCursor cursor,
                                           std::string_view text, DigitStyle style,
                                           const SystemLocale& system);

}  // namespace koyomaru
