/*
 * Turns a settings value into a 32-bit integer by one of two routes. A "0x" prefix is first
 * rewritten to "$", so that one hexadecimal branch serves both spellings; everything else is read
 * as signed decimal.
 */
#include "settings/profile_integer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"

namespace koyomaru {
namespace {

int HexDigitValue(char c) {
  if (IsAsciiDigit(c)) return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// The hexadecimal digits' value, or nothing when there are none, a non-digit follows, or it
// passes 32 bits.
std::optional<std::uint32_t> HexNumber(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (char c : digits) {
    const int digit = HexDigitValue(c);
    if (digit < 0) return std::nullopt;
    value = value * 16 + static_cast<std::uint64_t>(digit);
    if (value > 0xFFFFFFFFu) return std::nullopt;  // checked at every digit, so it never wraps
  }
  return static_cast<std::uint32_t>(value);
}

}  // namespace

std::optional<std::int32_t> ParseProfileInteger(std::string_view text) {
  // Declared out here because `text` may become a view into it and is read until the end.
  std::string rewritten;
  // The prefix is tested before spaces are skipped, so it counts only at the very start of the
  // value.
  if (text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
    rewritten = "$";
    rewritten += text.substr(2);
    text = rewritten;
  }
  const std::size_t start = text.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  text.remove_prefix(start);

  if (text.front() == '$') {
    const std::optional<std::uint32_t> value = HexNumber(text.substr(1));
    if (!value) return std::nullopt;
    // The bits are kept, not the magnitude: "$FFFFFFFF" gives -1.
    return static_cast<std::int32_t>(*value);
  }
  const bool negative = text.front() == '-';
  if (negative || text.front() == '+') text.remove_prefix(1);
  // The negative limit is one larger, so "-2147483648" is accepted; negating in 64 bits keeps that
  // from overflowing.
  const std::optional<std::int64_t> magnitude =
      AsciiNumber(text, negative ? 2147483648 : 2147483647);
  if (!magnitude) return std::nullopt;
  return static_cast<std::int32_t>(negative ? -*magnitude : *magnitude);
}

}  // namespace koyomaru
