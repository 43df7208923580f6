#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

namespace koyomaru {

// Windows folds only ASCII letters when it compares file names, profile names and key names:
// bytes above 0x7F belong to the code page's characters and keep their value.
constexpr char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}

// Byte by byte, folding ASCII letters. For texts that hold no double-byte character, or where
// a trail byte that looks like a letter may fold as well (profile and key names).
constexpr bool SameIgnoringAsciiCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

// The blanks that the profile functions trim around a settings file's names and values, and so
// the blanks that every text of the program trims: a hotkey's parts, the Run value. No trail
// byte of a double-byte character is one (trail bytes start at 0x40), so trimming bytes never
// cuts a Shift_JIS character in half.
inline constexpr std::string_view kBlanks = " \t\r\v\f";

constexpr bool IsBlank(char c) { return kBlanks.find(c) != std::string_view::npos; }

constexpr std::string_view TrimBlanks(std::string_view text) {
  const std::size_t start = text.find_first_not_of(kBlanks);
  if (start == std::string_view::npos) return {};
  return text.substr(start, text.find_last_not_of(kBlanks) - start + 1);
}

constexpr bool IsAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The run of ASCII digits at the front of `text`, perhaps empty.
constexpr std::string_view LeadingAsciiDigits(std::string_view text) {
  const auto end = std::find_if(text.begin(), text.end(), [](char c) { return !IsAsciiDigit(c); });
  return text.substr(0, static_cast<std::size_t>(end - text.begin()));
}

// The value of a text of ASCII decimal digits and nothing else (no sign, no blank), or nothing:
// for an empty text, a text with anything but digits, and a value above `limit`. The limit is
// checked at every digit, so nothing wraps however long the text, and leading zeros say nothing.
constexpr std::optional<std::int64_t> AsciiNumber(std::string_view digits,
                                                  std::int64_t limit = INT32_MAX) {
  if (digits.empty()) return std::nullopt;
  std::int64_t value = 0;
  for (const char c : digits) {
    if (!IsAsciiDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    if (value > limit) return std::nullopt;
  }
  return value;
}

}  // namespace koyomaru
