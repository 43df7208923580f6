#pragma once

#include <string>
#include <string_view>

namespace koyomaru {

// How a settings file is written, as the profile functions tell it by its first bytes: a
// UTF-8 or UTF-16 byte-order mark, or none for text in the ANSI code page.
enum class IniEncoding { kAnsi, kUtf8, kUtf16Le, kUtf16Be };

// A settings file's text in a form whose line syntax is ASCII: an ANSI file's bytes as they
// are, a Unicode file's text as UTF-8 without its byte-order mark.
struct IniText {
  IniEncoding encoding = IniEncoding::kAnsi;
  std::string text;
};

// Bytes that are no UTF-8 or UTF-16 of the file's encoding read as U+FFFD each.
IniText DecodeIniFile(std::string bytes);

// The file's bytes for that text, with the byte-order mark the encoding begins with.
std::string EncodeIniFile(IniEncoding encoding, std::string_view text);

}  // namespace koyomaru
