#include "base/cp932_text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace koyomaru {
namespace {

// Narrow literals are stored as code page 932, so "年" here is the program's own bytes.
struct RoundTrip {
  const char* cp932;
  const char16_t* utf16;
};

TEST(Cp932Text, CharactersOfTheCodePageCrossBothWaysUnchanged) {
  const RoundTrip cases[] = {
      {"", u""},
      {"yyyy/mm/dd", u"yyyy/mm/dd"},
      {"令和08年12月15日(火)", u"令和08年12月15日(火)"},
      {"ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ", u"ｱﾌﾟﾘｹｰｼｮﾝ ｴﾗｰ"},
      // Second bytes that read as ASCII on their own: "表" ends in 0x5C, "ソ" too.
      {"表\\ソ", u"表\\ソ"},
      {"①㈱～∥－", u"①㈱～∥－"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.cp932);
    EXPECT_EQ(Utf16FromCp932(c.cp932), c.utf16);
    const Cp932Text back = Cp932FromUtf16(c.utf16);
    EXPECT_EQ(back.bytes, c.cp932);
    EXPECT_TRUE(back.Complete());
  }
}

// Web pages and Macs spell these with the Unicode character, Japanese Windows with its twin:
// both are the same character to the user, so both arrive as the code page's.
TEST(Cp932Text, UnicodeSpellingsOfTheCodePagesCharactersArriveAsTheCodePages) {
  struct Spelling {
    const char16_t* unicode;
    const char* cp932;
    const char16_t* back;
  };
  const Spelling cases[] = {
      {u"\u301C", "\x81\x60", u"\uFF5E"},  // 〜 WAVE DASH as ～
      {u"\u2014", "\x81\x5C", u"\u2015"},  // — EM DASH as ―
      {u"\u2212", "\x81\x7C", u"\uFF0D"},  // − MINUS SIGN as －
      {u"\u2016", "\x81\x61", u"\u2225"},  // ‖ DOUBLE VERTICAL LINE as ∥
      {u"\u00A2", "\x81\x91", u"\uFFE0"},  // ¢ as ￠
      {u"\u00A3", "\x81\x92", u"\uFFE1"},  // £ as ￡
      {u"\u00AC", "\x81\xCA", u"\uFFE2"},  // ¬ as ￢
      // Mixed with the code page's own spellings and other text, in one conversion.
      {u"9:00\u301C"
       u"17:00 \uFF5E \u2212\uFF0D\u00A3",
       "9:00\x81\x60"
       "17:00 \x81\x60 \x81\x7C\x81\x7C\x81\x92",
       u"9:00\uFF5E"
       u"17:00 \uFF5E \uFF0D\uFF0D\uFFE1"},
  };
  for (const Spelling& c : cases) {
    SCOPED_TRACE(c.cp932);
    const Cp932Text text = Cp932FromUtf16(c.unicode);
    EXPECT_EQ(text.bytes, c.cp932);
    EXPECT_TRUE(text.Complete());
    // The way back is unchanged: the code page's own character.
    EXPECT_EQ(Utf16FromCp932(text.bytes), c.back);
  }
  // A lost character beside them is still listed, alone.
  const Cp932Text mixed = Cp932FromUtf16(u"\u2014\u00E9\u2016");
  EXPECT_EQ(mixed.bytes, "\x81\x5C?\x81\x61");
  EXPECT_EQ(mixed.lost, std::vector<char32_t>{0xE9});
}

struct Lost {
  const char16_t* utf16;
  const char* cp932;
  std::vector<char32_t> lost;
};

TEST(Cp932Text, CharactersTheCodePageLacksBecomeQuestionMarksAndAreListed) {
  const Lost cases[] = {
      {u"José", "Jos?", {U'é'}},
      // Outside the basic plane: two UTF-16 units, two question marks, one lost character.
      {u"𠮷田", "??田", {U'𠮷'}},
      {u"한국", "??", {U'한', U'국'}},
      // No best fit: a look-alike would change what the text means, a folder separator worst.
      {u"C:∖Users", "C:?Users", {U'∖'}},
      {u"〜∖", "～?", {U'∖'}},         // a twin of the code page's does not open the door to others
      {u"a\xD842z", "a?z", {0xD842}},  // an unpaired surrogate
  };
  for (const Lost& c : cases) {
    SCOPED_TRACE(c.cp932);
    const Cp932Text text = Cp932FromUtf16(c.utf16);
    EXPECT_EQ(text.bytes, c.cp932);
    EXPECT_EQ(text.lost, c.lost);
    EXPECT_FALSE(text.Complete());
  }
}

TEST(Cp932Text, BytesThatAreNoCharacterBecomeReplacementCharacters) {
  const RoundTrip cases[] = {
      {"年\x94", u"年\uFFFD"},  // a lead byte at the end stands alone
      {"\x94", u"\uFFFD"},
      // A lead byte takes its second byte along, as every walk of the program's text does.
      {"a\x85\x40z", u"a\uFFFDz"},
  };
  for (const RoundTrip& c : cases) {
    SCOPED_TRACE(c.cp932);
    EXPECT_EQ(Utf16FromCp932(c.cp932), c.utf16);
  }
}

// Outside the assertions, whose text is kept as code page 932, which has no "é".
const std::u16string kJoseYoshi = u"José 𠮷";
constexpr char32_t kEAcute = U'é';
constexpr char32_t kYoshi = U'𠮷';

TEST(Cp932Text, Utf8CrossesToUtf16AndBack) {
  EXPECT_EQ(Utf16FromUtf8("Jos\xC3\xA9 \xF0\xA0\xAE\xB7"), kJoseYoshi);
  EXPECT_EQ(Utf8FromUtf16(kJoseYoshi), "Jos\xC3\xA9 \xF0\xA0\xAE\xB7");
  EXPECT_EQ(Utf16FromUtf8(""), u"");
  // A broken sequence costs its first byte; what follows is read again.
  EXPECT_EQ(Utf16FromUtf8("a\xC3(b\xFF"), u"a\uFFFD(b\uFFFD");
  EXPECT_EQ(Utf8FromUtf16(u"a\xDC00z"), "a\xEF\xBF\xBDz");
}

TEST(Cp932Text, CodePointNameSpellsTheNumber) {
  EXPECT_EQ(CodePointName(kEAcute), "U+00E9");
  EXPECT_EQ(CodePointName(kYoshi), "U+20BB7");
}

// What the profile functions of Wine give for these characters in a Unicode file.
TEST(Cp932Text, FromUtf8GivesTheCodePagesCharacterOrAQuestionMarkPerUtf16Unit) {
  struct Case {
    const char* utf8;
    std::string cp932;
  };
  const Case cases[] = {
      {"h\"\xE6\x99\x82\"", "h\"時\""},
      {"\xEF\xBD\x9E", "\x81\x60"},              // U+FF5E FULLWIDTH TILDE
      {"\xE3\x80\x9C", "\x81\x60"},              // U+301C WAVE DASH, the code page's U+FF5E
      {"\xE2\x88\x92", "\x81\x7C"},              // U+2212 MINUS SIGN, the code page's U+FF0D
      {"\xE2\x88\x96", "?"},                     // U+2216 SET MINUS stays lost
      {"\xE2\x91\xA0", "\x87\x40"},              // U+2460 CIRCLED DIGIT ONE
      {"\xF0\x9F\x98\x80", "??"},                // outside the BMP: two units
      {"\xEF\xBD\xB6\xEF\xBE\x85", "\xB6\xC5"},  // half-width katakana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(Cp932FromUtf8(c.utf8).bytes, c.cp932);
  }
  EXPECT_EQ(Utf8FromCp932("h\"時\"\xB6"), "h\"\xE6\x99\x82\"\xEF\xBD\xB6");
  EXPECT_EQ(Utf8FromCp932("a\x82"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace koyomaru
