#pragma once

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
