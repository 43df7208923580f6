#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace koyomaru {

// Inside the program text is code page 932 (Shift_JIS) bytes: the settings file, the formatter
// and every stamp are defined in them. Windows takes text as UTF-16, so text crosses there and
// nowhere else, always through these functions and always with code page 932, whatever code
// page the system runs with.
//
// What does not fit on the other side is never guessed at ("best fit" would turn "∖" into a
// folder separator or "é" into "e"):
// - a character that code page 932 lacks becomes one "?" for each UTF-16 unit it takes, and is
//   listed, so that a caller that stores the text can refuse it instead of saving the "?";
// - a byte that begins no character of code page 932, and a lead byte with a second byte that
//   makes no character, become U+FFFD each; a lead byte takes its second byte along, as every
//   walk of the program's text does, and a lead byte at the very end stands alone.
// - seven characters that code page 932 spells with other code points are taken as its own
//   spelling on the way in: 〜 U+301C as ～ U+FF5E, — U+2014 as ― U+2015, − U+2212 as － U+FF0D,
//   ‖ U+2016 as ∥ U+2225, ¢ U+00A2 as ￠ U+FFE0, £ U+00A3 as ￡ U+FFE1, ¬ U+00AC as ￢ U+FFE2.
//   Web pages and Macs send the first of each pair for what a Japanese Windows types as the
//   second. The way back gives code page 932's spelling.
// The same policy holds between UTF-8 and UTF-16 (paths and Unicode files): bytes that are no
// UTF-8 become U+FFFD, and an unpaired surrogate becomes U+FFFD in UTF-8.

struct Cp932Text {
  std::string bytes;
  std::vector<char32_t> lost;  // the characters that became "?", in order

  bool Complete() const { return lost.empty(); }
};

std::u16string Utf16FromCp932(std::string_view cp932);
Cp932Text Cp932FromUtf16(std::u16string_view utf16);

std::u16string Utf16FromUtf8(std::string_view utf8);
std::string Utf8FromUtf16(std::u16string_view utf16);

// Between the program's text and UTF-8, for settings files written in Unicode: by way of UTF-16,
// so with the same policy, as the profile functions convert such a file.
Cp932Text Cp932FromUtf8(std::string_view utf8);
std::string Utf8FromCp932(std::string_view cp932);

// A character of the text as the user would recognise it in a message: "U+20BB7 (𠮷)" cannot
// show the character itself in code page 932, so the code point names it.
std::string CodePointName(char32_t character);

}  // namespace koyomaru
