#pragma once

#include <cstddef>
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

// A blank between words: a space or a tab.
constexpr bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace koyomaru
