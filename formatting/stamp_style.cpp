/*
 * Finds a digit style by comparing the trimmed text with the name of each listed style; one left
 * off the list is never found.
 */
#include "formatting/stamp_style.h"

#include "base/ascii.h"

namespace koyomaru {

std::optional<DigitStyle> DigitStyleNamed(std::string_view text) {
  text = TrimBlanks(text);
  for (const DigitStyle style :
       {DigitStyle::kAscii, DigitStyle::kFullWidth, DigitStyle::kKanji, DigitStyle::kDaiji}) {
    if (SameIgnoringAsciiCase(text, DigitStyleName(style))) return style;
  }
  return std::nullopt;
}

}  // namespace koyomaru
