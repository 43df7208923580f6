#include "platform/error_text.h"

#include <gtest/gtest.h>

namespace koyomaru {
namespace {

SystemLocale WithLeadBytes(std::bitset<256> leadBytes) {
  SystemLocale system;
  system.leadBytes = leadBytes;
  return system;
}

const SystemLocale kJapanese = WithLeadBytes(Cp932LeadBytes());

TEST(ErrorBoxText, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
  struct Case {
    const char* message;
    const char* want;
  };
  const Case cases[] = {
      {"File not found", "File not found."},
      {"Error 42", "Error 42."},
      {"ends with a stop.", "ends with a stop."},
      {"in brackets (x)", "in brackets (x)"},
      {"dash -", "dash -"},  // 0x2D sorts before "."
      {"slash /", "slash /."},
      {"", ""},
      {"タスクトレイにアイコンを登録できません。", "タスクトレイにアイコンを登録できません。."},
      {"書き込めません", "書き込めません."},
      {"ｴﾗｰ", "ｴﾗｰ."},  // half-width katakana are single bytes above "."
      // "表" is 0x95 0x5C: its trail byte is a backslash, yet the character is the Japanese one.
      {"表", "表."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    EXPECT_EQ(ErrorBoxText(c.message, kJapanese), c.want);
  }
}

TEST(ErrorBoxText, ALoneLeadByteAtTheEndCountsAsOneCharacter) {
  EXPECT_EQ(ErrorBoxText("abc\x81", kJapanese), "abc\x81.");
  EXPECT_EQ(ErrorBoxText("a)\x81", kJapanese), "a)\x81.");
}

// The last character is found with the lead bytes of the running system, not of code page 932:
// the same bytes end in a "-" or a "." on one system and in a double-byte character on another.
TEST(ErrorBoxText, WalksByTheLeadBytesOfTheSystem) {
  std::bitset<256> chinese;  // code page 936: 0x81 to 0xFE
  for (int byte = 0x81; byte <= 0xFE; ++byte) chinese.set(byte);
  struct Case {
    const char* name;
    SystemLocale system;
    const char* message;
    const char* want;
  };
  const Case cases[] = {
      {"932, 0xFD is a character of its own", kJapanese, "\xFD-", "\xFD-"},
      {"936, 0xFD takes the - along", WithLeadBytes(chinese), "\xFD-", "\xFD-."},
      {"932, 0x81 takes the . along", kJapanese, "x\x81.", "x\x81.."},
      {"single-byte, the . ends it", SystemLocale(), "x\x81.", "x\x81."},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ErrorBoxText(c.message, c.system), c.want);
  }
}

TEST(LastChanceText, NamesTheClassAndTheMessage) {
  const std::string text =
      LastChanceText("EOutOfMemory", "タスクトレイにアイコンを登録できません。", kJapanese);
  EXPECT_NE(text.find("EOutOfMemory"), std::string::npos);
  EXPECT_NE(text.find("タスクトレイにアイコンを登録できません。"), std::string::npos);
}

}  // namespace
}  // namespace koyomaru
