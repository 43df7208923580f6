#include "settings/ini_encoding.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "base/cp932_text.h"

namespace koyomaru {
namespace {

using namespace std::string_literals;

IniText Decode(std::string bytes) { return DecodeIniFile(std::move(bytes), HasCp932Form); }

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
    const IniText decoded = Decode(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.text, c.text);
  }
}

// Literals of this file are Shift_JIS; these are the UTF-8 bytes that Notepad saves.
TEST(DecodeIniFile, WithoutAMarkTellsUtf8FromShiftJis) {
  struct Case {
    const char* name;
    std::string bytes;
    IniEncoding encoding;
  };
  const Case cases[] = {
      {"Notepad's UTF-8: yyyy\"年\"", "[Main]\r\nMain=yyyy\"\xE5\xB9\xB4\"\r\n"s,
       IniEncoding::kUtf8Unmarked},
      {"UTF-8 half-width kana and the wave dash of Windows: ｶ～", "x=\xEF\xBD\xB6\xEF\xBD\x9E"s,
       IniEncoding::kUtf8Unmarked},
      {"ASCII alone, as the dialog leaves most files", "[Main]\r\nMain=yyyy/mm/dd\r\n"s,
       IniEncoding::kAnsi},
      {"the empty file", ""s, IniEncoding::kAnsi},
      {"Shift_JIS: yyyy\"年\"mm\"月\"dd\"日\"", "Main=yyyy\"年\"mm\"月\"dd\"日\"\r\n"s,
       IniEncoding::kAnsi},
      {"Shift_JIS: 令和, 午前, （）, 曜日", "a=令和\r\nb=午前\r\nc=（aaa）\r\nd=曜日"s,
       IniEncoding::kAnsi},
      {"Shift_JIS: half-width kana alone", "a=ｶﾅ"s, IniEncoding::kAnsi},
      // Valid UTF-8, but of characters the program cannot hold: read as today.
      {"UTF-8 with an emoji", "; \xF0\x9F\x98\x80\r\nMain=yyyy\"\xE5\xB9\xB4\""s,
       IniEncoding::kAnsi},
      {"Shift_JIS ﾂ｡, which is the UTF-8 of U+00A1", "a=ﾂ｡"s, IniEncoding::kAnsi},
      // Pasted from a web page: the wave dash and the minus that code page 932 spells ～ and －.
      {"UTF-8 yyyy〜mm (U+301C) and − (U+2212)", "a=yyyy\xE3\x80\x9Cmm\xE2\x88\x92"s,
       IniEncoding::kUtf8Unmarked},
      // ¢ is also the Shift_JIS of ﾂ｢: alone it says nothing of the file, which reads as before.
      {"Shift_JIS ﾂ｢, which is the UTF-8 of ¢", "a=ﾂ｢"s, IniEncoding::kAnsi},
      {"UTF-8 cut in the middle of 年", "Main=\xE5\xB9"s, IniEncoding::kAnsi},
      {"UTF-8 overlong slash", "Main=\xC0\xAF"s, IniEncoding::kAnsi},
      // A rare kanji of the second level followed by a symbol: also the UTF-8 of "、A", which
      // code page 932 holds. No test on the bytes alone can tell; it reads as UTF-8.
      {"Shift_JIS 縲、 (E3 80 81 41)", "a=縲、"s, IniEncoding::kUtf8Unmarked},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const IniText decoded = Decode(c.bytes);
    EXPECT_EQ(decoded.encoding, c.encoding);
    EXPECT_EQ(decoded.text, c.bytes);
  }
}

// Symbols, kana, the kanji of the first level and the first rows of the second (JIS rows 1 to
// 62) have lead bytes 0x81 to 0x9F, which UTF-8 uses only to continue a character: after ASCII,
// such a character makes any file invalid UTF-8, whatever follows it.
TEST(DecodeIniFile, ShiftJisWithARunBeginningAtAFirstLevelCharacterIsNeverUtf8) {
  int characters = 0;
  for (int lead = 0x81; lead <= 0x9F; ++lead) {
    for (int trail = 0x40; trail <= 0xFC; ++trail) {
      if (trail == 0x7F) continue;
      const std::string character{static_cast<char>(lead), static_cast<char>(trail)};
      if (Utf8FromCp932(character).starts_with("\xEF\xBF\xBD")) continue;  // unassigned
      ++characters;
      // Followed by a second-level kanji and half-width kana, which could continue UTF-8.
      const IniText decoded = Decode("Main=\"" + character + "\xE3\x80\xB6\"\r\n");
      ASSERT_EQ(decoded.encoding, IniEncoding::kAnsi) << lead << " " << trail;
    }
  }
  EXPECT_GT(characters, 4500);  // 4982 in Microsoft's table of code page 932
}

TEST(EncodeIniFile, WritesTheMarkAndTheTextBackInTheFilesEncoding) {
  const std::string text = "[Main]\r\nMain=\xE6\x99\x82\xF0\x9F\x98\x80\n"s;
  for (const IniEncoding encoding :
       {IniEncoding::kAnsi, IniEncoding::kUtf8, IniEncoding::kUtf16Le, IniEncoding::kUtf16Be}) {
    SCOPED_TRACE(static_cast<int>(encoding));
    const IniText again = Decode(EncodeIniFile(encoding, text));
    EXPECT_EQ(again.encoding, encoding);
    EXPECT_EQ(again.text, text);
  }
  EXPECT_EQ(EncodeIniFile(IniEncoding::kUtf8Unmarked, "a\xE6\x99\x82"), "a\xE6\x99\x82");
  EXPECT_EQ(EncodeIniFile(IniEncoding::kUtf16Le, "a\xE6\x99\x82"),
            "\xFF\xFE"
            "a\0\x42\x66"s);
}

}  // namespace
}  // namespace koyomaru
