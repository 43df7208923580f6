#include "base/cp932_text.h"

#include <bitset>
#include <cstdio>

#include "base/cp932_codec.h"
#include "base/system_locale.h"

namespace koyomaru {
namespace {

constexpr char16_t kReplacement = u'\uFFFD';

bool IsHighSurrogate(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// The UTF-16 units of the character that starts `text`: two for a surrogate pair, else one.
std::size_t UnitsOfCharacter(std::u16string_view text) {
  return text.size() >= 2 && IsHighSurrogate(text[0]) && IsLowSurrogate(text[1]) ? 2 : 1;
}

char32_t CodePointOf(std::u16string_view character) {
  if (character.size() == 2) {
    return 0x10000 + ((static_cast<char32_t>(character[0]) - 0xD800) << 10) +
           (static_cast<char32_t>(character[1]) - 0xDC00);
  }
  return character[0];
}

// Characters that text from web pages and Macs carries where code page 932 has a twin of the
// same look and meaning: Unicode mapped the Japanese standard's characters one way, Microsoft's
// code page the other, so a "〜" pasted from a browser is the user's "～". Exactly these seven,
// the pairs both mappings agree are the same character; anything wider would be best fit,
// which changes meaning ("∖" is no folder separator).
struct Cp932Spelling {
  char16_t unicode;
  char16_t cp932;
};
constexpr Cp932Spelling kCp932Spellings[] = {
    {u'\u301C', u'\uFF5E'},  // WAVE DASH → FULLWIDTH TILDE
    {u'\u2014', u'\u2015'},  // EM DASH → HORIZONTAL BAR
    {u'\u2212', u'\uFF0D'},  // MINUS SIGN → FULLWIDTH HYPHEN-MINUS
    {u'\u2016', u'\u2225'},  // DOUBLE VERTICAL LINE → PARALLEL TO
    {u'\u00A2', u'\uFFE0'},  // CENT SIGN → FULLWIDTH CENT SIGN
    {u'\u00A3', u'\uFFE1'},  // POUND SIGN → FULLWIDTH POUND SIGN
    {u'\u00AC', u'\uFFE2'},  // NOT SIGN → FULLWIDTH NOT SIGN
};

char16_t InCp932Spelling(char16_t unit) {
  for (const Cp932Spelling& spelling : kCp932Spellings) {
    if (spelling.unicode == unit) return spelling.cp932;
  }
  return unit;
}

std::size_t Utf8SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::u16string Utf16FromCp932(std::string_view cp932) {
  std::u16string out;
  if (codec::DecodeCp932(cp932, out)) return out;
  // Something in the text is no character: the whole-text answer is lost, so the text is taken
  // character by character, each on its own.
  out.clear();
  // Code page 932's own lead bytes, whatever the system the program runs on.
  const std::bitset<256> leadBytes = Cp932LeadBytes();
  for (std::size_t at = 0; at < cp932.size();) {
    const std::size_t width = CharacterWidth(cp932, at, leadBytes);
    std::u16string character;
    if (codec::DecodeCp932(cp932.substr(at, width), character)) {
      out += character;
    } else {
      out += kReplacement;
    }
    at += width;
  }
  return out;
}

Cp932Text Cp932FromUtf16(std::u16string_view text) {
  std::u16string respelled(text);
  for (char16_t& unit : respelled) unit = InCp932Spelling(unit);
  const std::u16string_view utf16 = respelled;
  Cp932Text result;
  if (codec::EncodeCp932(utf16, result.bytes)) return result;
  result.bytes.clear();
  for (std::size_t at = 0; at < utf16.size();) {
    const std::u16string_view character = utf16.substr(at, UnitsOfCharacter(utf16.substr(at)));
    std::string bytes;
    if (codec::EncodeCp932(character, bytes)) {
      result.bytes += bytes;
    } else {
      result.bytes.append(character.size(), '?');
      result.lost.push_back(CodePointOf(character));
    }
    at += character.size();
  }
  return result;
}

std::u16string Utf16FromUtf8(std::string_view utf8) {
  std::u16string out;
  if (codec::DecodeUtf8(utf8, out)) return out;
  out.clear();
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t width = Utf8SequenceLength(static_cast<unsigned char>(utf8[at]));
    std::u16string character;
    if (at + width > utf8.size() || !codec::DecodeUtf8(utf8.substr(at, width), character)) {
      // A broken sequence costs its first byte only: what follows may be whole again.
      width = 1;
      character = kReplacement;
    }
    out += character;
    at += width;
  }
  return out;
}

std::string Utf8FromUtf16(std::u16string_view utf16) {
  std::string out;
  if (codec::EncodeUtf8(utf16, out)) return out;
  out.clear();
  for (std::size_t at = 0; at < utf16.size();) {
    const std::u16string_view character = utf16.substr(at, UnitsOfCharacter(utf16.substr(at)));
    std::string bytes;
    out += codec::EncodeUtf8(character, bytes) ? bytes : "\xEF\xBF\xBD";
    at += character.size();
  }
  return out;
}

Cp932Text Cp932FromUtf8(std::string_view utf8) { return Cp932FromUtf16(Utf16FromUtf8(utf8)); }

std::string Utf8FromCp932(std::string_view cp932) { return Utf8FromUtf16(Utf16FromCp932(cp932)); }

std::string CodePointName(char32_t character) {
  char name[16];
  std::snprintf(name, sizeof name, "U+%04X", static_cast<unsigned>(character));
  return name;
}

}  // namespace koyomaru
