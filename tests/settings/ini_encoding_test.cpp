#include "settings/ini_encoding.h"

#include <gtest/gtest.h>

#include <string>

#include "settings/ansi_code_page.h"

namespace koyomaru {
namespace {

using namespace std::string_literals;

TEST(DecodeIniFile, TellsTheEncodingByTheByteOrderMarkAndReplacesWhatIsNoText) {
  struct Case {
    const char* name;
    std::string bytes;
    IniEncoding encoding;
    std::string text;
  };
  const Case cases[] = {
      {"no mark: the bytes as they are", "[Main]\r\n\xff\xfe\x82"s, IniEncoding::kAnsi,
       "[Main]\r\n\xff\xfe\x82"s},
      {"a mark further on counts for nothing", "x\xEF\xBB\xBF"s, IniEncoding::kAnsi,
       "x\xEF\xBB\xBF"s},
      {"UTF-8", "\xEF\xBB\xBF[\xE6\x99\x82]"s, IniEncoding::kUtf8, "[\xE6\x99\x82]"s},
      {"UTF-8 bytes that are no UTF-8 are one U+FFFD each",
       "\xEF\xBB\xBF"
       "a\xff\xfe"
       "b\xE6\x99"s,
       IniEncoding::kUtf8,
       "a\xEF\xBF\xBD\xEF\xBF\xBD"
       "b\xEF\xBF\xBD\xEF\xBF\xBD"s},
      {"UTF-8 overlong form and surrogate", "\xEF\xBB\xBF\xC0\xAF\xED\xA0\x80"s, IniEncoding::kUtf8,
       "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"s},
      {"UTF-16LE with a pair",
       "\xFF\xFE"
       "a\0\x42\x66\x3D\xD8\x00\xDE"s,
       IniEncoding::kUtf16Le, "a\xE6\x99\x82\xF0\x9F\x98\x80"s},
      {"UTF-16BE", "\xFE\xFF\0a\x66\x42"s, IniEncoding::kUtf16Be, "a\xE6\x99\x82"s},
      {"UTF-16 lone surrogate and odd byte",
       "\xFF\xFE\x00\xDC"
       "a\0b"s,
       IniEncoding::kUtf16Le,
       "\xEF\xBF\xBD"
       "a\xEF\xBF\xBD"s},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IniText decoded = DecodeIniFile(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.text, c.text);
  }
}

TEST(EncodeIniFile, WritesTheMarkAndTheTextBackInTheFilesEncoding) {
  const std::string text = "[Main]\r\nMain=\xE6\x99\x82\xF0\x9F\x98\x80\n"s;
  for (const IniEncoding encoding :
       {IniEncoding::kAnsi, IniEncoding::kUtf8, IniEncoding::kUtf16Le, IniEncoding::kUtf16Be}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    const IniText again = DecodeIniFile(EncodeIniFile(encoding, text));
    EXPECT_EQ(again.encoding, encoding);
    EXPECT_EQ(again.text, text);
  }
  EXPECT_EQ(EncodeIniFile(IniEncoding::kUtf16Le, "a\xE6\x99\x82"),
            "\xFF\xFE"
            "a\0\x42\x66"s);
}

// What the profile functions of Wine give for these characters in a Unicode file.
TEST(AnsiFromUtf8, GivesTheCodePagesCharacterOrAQuestionMarkPerUtf16Unit) {
  struct Case {
    const char* utf8;
    std::string ansi;
  };
  const Case cases[] = {
      {"h\"\xE6\x99\x82\"", "h\"時\""},
      {"\xEF\xBD\x9E", "\x81\x60"},              // U+FF5E FULLWIDTH TILDE
      {"\xE3\x80\x9C", "?"},                     // U+301C WAVE DASH, which iconv maps onto U+FF5E
      {"\xE2\x88\x92", "?"},                     // U+2212 MINUS SIGN
      {"\xE2\x91\xA0", "\x87\x40"},              // U+2460 CIRCLED DIGIT ONE
      {"\xF0\x9F\x98\x80", "??"},                // outside the BMP: two units
      {"\xEF\xBD\xB6\xEF\xBE\x85", "\xB6\xC5"},  // half-width katakana
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(AnsiFromUtf8(c.utf8), c.ansi);
  }
  EXPECT_EQ(Utf8FromAnsi("h\"時\"\xB6"), "h\"\xE6\x99\x82\"\xEF\xBD\xB6");
  EXPECT_EQ(Utf8FromAnsi("a\x82"), "a\xEF\xBF\xBD");
}

}  // namespace
}  // namespace koyomaru
