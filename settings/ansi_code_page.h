#pragma once

#include <string>
#include <string_view>

namespace koyomaru {

// Conversions between the program's text (code page 932, Shift_JIS) and UTF-8, for settings
// files written in Unicode. As the profile functions convert, a character that the other side
// lacks becomes "?" (one for each UTF-16 unit it takes), and a byte that is no character of the
// source becomes U+FFFD or "?".
std::string AnsiFromUtf8(std::string_view utf8);
std::string Utf8FromAnsi(std::string_view ansi);

}  // namespace koyomaru
