#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace koyomaru {

// How a settings file is written, as the profile functions tell it by its first bytes: a
// UTF-8 or UTF-16 byte-order mark, or none for text in the ANSI code page. Notepad saves UTF-8
// without a mark, so a file without one whose bytes are UTF-8 beyond ASCII is UTF-8 too.
enum class IniEncoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be, kUtf8Unmarked };

// A settings file's text in a form whose line syntax is ASCII: an ANSI file's bytes as they
// are, a Unicode file's text as UTF-8 without its byte-order mark.
struct IniText {
  IniEncoding encoding = IniEncoding::kAnsi;
  std::string text;
};

// Whether UTF-8 text has a form in the ANSI code page, character for character.
using HasAnsiForm = std::function<bool(std::string_view utf8)>;

// Bytes that are no UTF-8 or UTF-16 of the file's encoding read as U+FFFD each. Without a mark,
// the file is UTF-8 only when its bytes are valid UTF-8 with at least one character beyond
// ASCII, and that text has an ANSI form. Shift_JIS with a run of double-byte characters that
// begins with a symbol, kana or the commoner kanji (lead bytes 0x81 to 0x9F, which only continue
// a character in UTF-8) is never valid UTF-8. Text whose every run begins with half-width kana
// or a rarer kanji (lead bytes 0xE0 and up) can be, and then mostly decodes to characters the
// code page lacks; what passes all three tests anyway reads as UTF-8.
IniText DecodeIniFile(std::string bytes, const HasAnsiForm& hasAnsiForm);

// The program's own HasAnsiForm: code page 932 holds every character, the pasted look-alikes
// that it spells with other code points (〜 as ～ and the like) included, but for ¢, £ and ¬.
// Those three are two bytes in UTF-8 that are also two half-width kana in Shift_JIS (ﾂ｢, ﾂ｣,
// ﾂｬ), so a file that has them and nothing else beyond ASCII reads as Shift_JIS, as it did
// before code page 932 spelled them.
bool HasCp932Form(std::string_view utf8);

// The file's bytes for that text, with the byte-order mark the encoding begins with.
std::string EncodeIniFile(IniEncoding encoding, std::string_view text);

}  // namespace koyomaru
