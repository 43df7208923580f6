#include "platform/error_text.h"

#include <gtest/gtest.h>

namespace koyomaru {
namespace {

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
    EXPECT_EQ(ErrorBoxText(c.message), c.want);
  }
}

TEST(ErrorBoxText, ALoneLeadByteAtTheEndCountsAsOneCharacter) {
  EXPECT_EQ(ErrorBoxText("abc\x81"), "abc\x81.");
  EXPECT_EQ(ErrorBoxText("a)\x81"), "a)\x81.");
}

TEST(LastChanceText, NamesTheClassAndTheMessage) {
  const std::string text =
      LastChanceText("EOutOfMemory", "タスクトレイにアイコンを登録できません。");
  EXPECT_NE(text.find("EOutOfMemory"), std::string::npos);
  EXPECT_NE(text.find("タスクトレイにアイコンを登録できません。"), std::string::npos);
}

}  // namespace
}  // namespace koyomaru
