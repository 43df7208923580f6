#pragma once

#include <bitset>

namespace koyomaru {

// The few facts about the system's text and language that the formatter needs.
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

// Lead bytes of code page 932 (Shift_JIS): 0x81-0x9F and 0xE0-0xFC.
std::bitset<256> Cp932LeadBytes();

}  // namespace koyomaru
