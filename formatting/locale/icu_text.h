#pragma once

#include <optional>
#include <string>

#include <unicode/unistr.h>

namespace koyomaru {

// ICU's converter whose table is Windows code page 932 (it maps U+FF5E, U+2015, U+FF0D and
// U+2225 to 0x8160, 0x815C, 0x817C and 0x8161, as Windows does); ICU also knows it as
// "windows-932", "cp932" and "Shift_JIS".
inline constexpr char kAnsiConverter[] = "ibm-943_P15A-2003";

// The text in code page 932; empty when a character has no place in it, so that the query
// that asked for it fails rather than answering a mangled text.
std::optional<std::string> ToAnsiText(const icu::UnicodeString& text);

}  // namespace koyomaru
