#pragma once

#include <bitset>
#include <cstddef>
#include <string_view>

namespace koyomaru {

// The few facts about the system's text and language that the formatter, the settings file and
// the platform layer need.
struct SystemLocale {
  std::bitset<256> leadBytes;  // bytes that begin a double-byte character
  int primaryLanguage = 9;     // English
  int subLanguage = 1;
  bool doubleByte = false;

  bool IsLeadByte(unsigned char byte) const { return leadBytes[byte]; }
};

constexpr int kLangChinese = 4;
constexpr int kLangEnglish = 9;
constexpr int kLangJapanese = 17;
constexpr int kLangKorean = 18;
constexpr int kSubLangChineseTraditional = 1;

// How many bytes the character at `at` takes in text of the system's ANSI code page: a lead
// byte takes the next byte along, when there is one. Every walk over such text steps with this,
// so that a trail byte is never read as a character of its own ("表" is 0x95 0x5C, and 0x5C
// alone is a backslash).
inline std::size_t CharacterWidth(std::string_view text, std::size_t at,
                                  const std::bitset<256>& leadBytes) {
  return leadBytes[static_cast<unsigned char>(text[at])] && at + 1 < text.size() ? 2 : 1;
}

inline std::size_t CharacterWidth(std::string_view text, std::size_t at,
                                  const SystemLocale& system) {
  return CharacterWidth(text, at, system.leadBytes);
}

// Where the file name begins in a Windows path: just after the last "\", ":" or "/" that is a
// character of its own (0 when there is none). "/" counts too, for the native build's paths.
std::size_t FileNameStart(std::string_view path, const SystemLocale& system);

// Lead bytes of code page 932 (Shift_JIS): 0x81-0x9F and 0xE0-0xFC.
std::bitset<256> Cp932LeadBytes();

}  // namespace koyomaru
