#include "formatting/stamp_style.h"

#include "base/ascii.h"

namespace koyomaru {

std::optional<DigitStyle> DigitStyleNamed(std::string_view text) {
  text = TrimBlanks(text);
  if (text.empty()) return DigitStyle::kAscii;
  if (SameIgnoringAsciiCase(text, "full")) return DigitStyle::kFullWidth;
  if (SameIgnoringAsciiCase(text, "kanji")) return DigitStyle::kKanji;
  if (SameIgnoringAsciiCase(text, "daiji")) return DigitStyle::kDaiji;
  return std::nullopt;
}

}  // namespace koyomaru
