/*
 * Turns a settings file's bytes into text with ASCII line syntax, and back. Decoding looks for a
 * byte-order mark first, then for unmarked UTF-8, and otherwise takes the bytes as ANSI; the
 * encoding it returns must be passed back on saving for the file to keep its form. NextUtf8 serves
 * the validity test, the repair and the way to UTF-16, so all three agree on what is invalid.
 */
#include "settings/ini_encoding.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/cp932_text.h"

namespace koyomaru {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char32_t kReplacement = 0xFFFD;

// Six bits go into each trailing byte and the rest into the lead: U+3042 becomes E3 81 82. Callers
// must pass no surrogate and nothing above 0x10FFFF, as neither is checked here.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

// The character that starts `text`, and how many bytes it takes; an invalid byte takes one
// and reads as U+FFFD.
std::pair<char32_t, std::size_t> NextUtf8(std::string_view text) {
  const auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  // Read without a size check, so the text must not be empty.
  const unsigned char lead = byte(0);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t c = 0;
  char32_t least = 0;
  // C0 and C1 could only start overlong forms of ASCII, and F5 and up would exceed U+10FFFF; they
  // are refused along with stray continuation bytes.
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2, c = lead & 0x1F, least = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, c = lead & 0x0F, least = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4, c = lead & 0x07, least = 0x10000;
  } else {
    return {kReplacement, 1};
  }
  if (text.size() < length) return {kReplacement, 1};
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0) != 0x80) return {kReplacement, 1};
    c = (c << 6) | (byte(i) & 0x3F);
  }
  // Catches overlong forms that the lead byte alone does not show: E0 80 80 gives 0, below 0x800.
  // Only one byte is consumed, so that sequence reads as three U+FFFD.
  if (c < least || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return {kReplacement, 1};
  return {c, length};
}

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    const auto [c, length] = NextUtf8(text);
    // The length tells an error from a U+FFFD really in the text, which takes three bytes and is
    // copied as it stands.
    if (c == kReplacement && length == 1) {
      AppendUtf8(out, c);
    } else {
      out.append(text.substr(0, length));
    }
    text.remove_prefix(length);
  }
  return out;
}

// Valid UTF-8 with at least one character beyond ASCII.
bool IsUtf8BeyondAscii(std::string_view text) {
  bool beyondAscii = false;
  while (!text.empty()) {
    const auto [c, length] = NextUtf8(text);
    if (c == kReplacement && length == 1) return false;
    beyondAscii = beyondAscii || length > 1;
    text.remove_prefix(length);
  }
  return beyondAscii;
}

std::string Utf8FromUtf16(std::string_view bytes, bool bigEndian) {
  const auto unit = [&](std::size_t i) -> char32_t {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    return bigEndian ? (first << 8 | second) : (second << 8 | first);
  };
  std::string out;
  out.reserve(bytes.size());
  std::size_t i = 0;
  for (; i + 1 < bytes.size(); i += 2) {
    char32_t c = unit(i);
    // A pair needs four bytes from `i`, hence the check of `i + 3` before the second unit is read.
    if (c >= 0xD800 && c <= 0xDBFF && i + 3 < bytes.size() && unit(i + 2) >= 0xDC00 &&
        unit(i + 2) <= 0xDFFF) {
      // D83D DE00 gives 0x10000 + 0xF400 + 0x200 = U+1F600. The extra step below skips the second
      // half, which would otherwise read as a lone surrogate.
      c = 0x10000 + ((c - 0xD800) << 10) + (unit(i + 2) - 0xDC00);
      i += 2;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = kReplacement;
    }
    AppendUtf8(out, c);
  }
  // An odd byte at the end is half a unit and reads as one U+FFFD.
  if (i < bytes.size()) AppendUtf8(out, kReplacement);
  return out;
}

void AppendUtf16Unit(std::string& out, char32_t unit, bool bigEndian) {
  const char high = static_cast<char>(unit >> 8);
  const char low = static_cast<char>(unit & 0xFF);
  out += bigEndian ? high : low;
  out += bigEndian ? low : high;
}

std::string Utf16FromUtf8(std::string_view text, bool bigEndian) {
  std::string out;
  out.reserve(text.size() * 2);
  while (!text.empty()) {
    const auto [c, length] = NextUtf8(text);
    text.remove_prefix(length);
    // Reverses the surrogate arithmetic: U+1F600 less 0x10000 is 0xF600, whose upper ten bits give
    // D83D and lower ten DE00.
    if (c >= 0x10000) {
      AppendUtf16Unit(out, 0xD800 + ((c - 0x10000) >> 10), bigEndian);
      AppendUtf16Unit(out, 0xDC00 + ((c - 0x10000) & 0x3FF), bigEndian);
    } else {
      AppendUtf16Unit(out, c, bigEndian);
    }
  }
  return out;
}

}  // namespace

IniText DecodeIniFile(std::string bytes, const HasAnsiForm& hasAnsiForm) {
  const std::string_view view = bytes;
  if (view.starts_with(kUtf8Mark)) {
    return {IniEncoding::kUtf8, ValidUtf8(view.substr(kUtf8Mark.size()))};
  }
  if (view.starts_with(kUtf16LeMark)) {
    return {IniEncoding::kUtf16Le, Utf8FromUtf16(view.substr(kUtf16LeMark.size()), false)};
  }
  if (view.starts_with(kUtf16BeMark)) {
    return {IniEncoding::kUtf16Be, Utf8FromUtf16(view.substr(kUtf16BeMark.size()), true)};
  }
  // Pure ASCII fails the first test and counts as ANSI, where its bytes are the same. The view
  // must not be used once `bytes` is moved from.
  if (IsUtf8BeyondAscii(view) && hasAnsiForm(view)) {
    return {IniEncoding::kUtf8Unmarked, std::move(bytes)};
  }
  return {IniEncoding::kAnsi, std::move(bytes)};
}

std::string EncodeIniFile(IniEncoding encoding, std::string_view text) {
  switch (encoding) {
    case IniEncoding::kUtf8:
      return std::string(kUtf8Mark) + std::string(text);
    case IniEncoding::kUtf16Le:
      return std::string(kUtf16LeMark) + Utf16FromUtf8(text, false);
    case IniEncoding::kUtf16Be:
      return std::string(kUtf16BeMark) + Utf16FromUtf8(text, true);
    case IniEncoding::kAnsi:
    // Neither has a mark, and decoding left their bytes untouched, so they go back as they are.
    case IniEncoding::kUtf8Unmarked:
      break;
  }
  return std::string(text);
}

bool HasCp932Form(std::string_view utf8) {
  if (!Cp932FromUtf8(utf8).Complete()) return false;
  // Where the spelling changed nothing, the round trip is exact; otherwise only a look-alike of
  // three bytes or more (〜, —, −, ‖) may have changed.
  return Utf8FromCp932(Cp932FromUtf8(utf8).bytes) == utf8 ||
         (utf8.find("\xC2\xA2") == utf8.npos && utf8.find("\xC2\xA3") == utf8.npos &&
          utf8.find("\xC2\xAC") == utf8.npos);
}

}  // namespace koyomaru
