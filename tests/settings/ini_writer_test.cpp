/*
 * Runs tables of whole INI texts through WithProfileValue, which sets one key, and
 * WithoutProfileKey, which removes one, and compares each result byte for byte with the expected
 * text. Both take the old text and return the new one, so the tests need no file on disk and no
 * row depends on another. The tables pin down how line endings, letter case, duplicate keys and
 * repeated sections are treated.
 */
#include "settings/ini_writer.h"

#include <gtest/gtest.h>

#include <string>

namespace koyomaru {
namespace {

using namespace std::string_literals;

// The portable writer changes one line, or adds lines, and leaves every other byte as it was.
TEST(WithProfileValue, ChangesOnlyTheLineItMustChange) {
  struct Case {
    const char* name;
    // The file texts are std::string because the last row holds NUL bytes, at which a plain C
    // string would end. That row needs the s suffix on its literals for the same reason.
    std::string before;
    const char* section;
    const char* key;
    const char* value;
    std::string after;
  };
  // An added line copies the ending in use: LF for the "[Main]\nMain=a\n" row, CRLF when the text
  // is empty. A replaced line is rebuilt without its old spacing, so "Main = old" becomes
  // "Main=new". SMenuNum=1 lands straight after Main=a, and both blank lines still stand before
  // [Menu1].
  const Case cases[] = {
      {"new file gets CRLF", "", "Main", "Main", "yyyy", "[Main]\r\nMain=yyyy\r\n"},
      {"replaces in place, keeps comments, blanks and odd spacing",
       "; mine\r\n[Main]\r\n  x = 1 \r\nMain = old\r\n\r\n[Menu1]\r\nName=a\r\n", "Main", "Main",
       "new", "; mine\r\n[Main]\r\n  x = 1 \r\nMain=new\r\n\r\n[Menu1]\r\nName=a\r\n"},
      {"key keeps the file's spelling", "[main]\r\nMAIN=old\r\n", "Main", "Main", "new",
       "[main]\r\nMAIN=new\r\n"},
      {"only the first duplicate changes", "[Main]\nMain=1\nMain=2\n[Main]\nMain=3\n", "Main",
       "Main", "x", "[Main]\nMain=x\nMain=2\n[Main]\nMain=3\n"},
      {"LF file stays LF", "[Main]\nMain=a\n", "Menu1", "Name", "b",
       "[Main]\nMain=a\n[Menu1]\nName=b\n"},
      {"new key goes before the blank lines that end its section",
       "[Main]\r\nMain=a\r\n\r\n\r\n[Menu1]\r\nName=b\r\n", "Main", "SMenuNum", "1",
       "[Main]\r\nMain=a\r\nSMenuNum=1\r\n\r\n\r\n[Menu1]\r\nName=b\r\n"},
      {"new key in an empty last section", "[Main]\r\n", "Main", "Main", "a",
       "[Main]\r\nMain=a\r\n"},
      {"unended last line gets the file's ending before a new line", "[Main]\nMain=a", "Menu1",
       "Name", "b", "[Main]\nMain=a\n[Menu1]\nName=b\n"},
      {"unended last line that is replaced stays unended", "[Main]\r\nMain=a", "Main", "Main", "b",
       "[Main]\r\nMain=b"},
      {"unended last line elsewhere stays unended", "[Main]\r\nMain=a\r\n[X]\r\ny=1", "Main",
       "Main", "b", "[Main]\r\nMain=b\r\n[X]\r\ny=1"},
      {"key before any section is no key of a section", "Main=a\r\n", "Main", "Main", "b",
       "Main=a\r\n[Main]\r\nMain=b\r\n"},
      {"binary bytes pass through", "\xff\xfe\x00\x01\r\n[Main]\r\nMain=\x00old\r\n"s, "Main",
       "Main", "new", "\xff\xfe\x00\x01\r\n[Main]\r\nMain=new\r\n"s},
  };
  for (const Case& c : cases) {
    // Puts the row's name in the failure message; EXPECT_EQ then lets the remaining rows run.
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithProfileValue(c.before, c.section, c.key, c.value), c.after);
  }
}

// A removed key reads as missing afterwards, so every line of it in the section that is read
// goes; nothing else moves.
TEST(WithoutProfileKey, TakesEveryLineOfTheKeyFromTheSectionThatIsRead) {
  struct Case {
    const char* name;
    std::string before;
    const char* section;
    const char* key;
    std::string after;
  };
  // Setting a key stops at the first duplicate, but removal cannot: with Gannen=1 gone, the
  // gannen=0 further down would be read in its place. Names match regardless of case, so both
  // lines go, while the Gannen under [Menu1] stays. Removing an unended last line leaves the CRLF
  // of the line before it, so the text then ends in "Main=a\r\n".
  const Case cases[] = {
      {"the line and its ending", "[Main]\r\nMain=a\r\nDigits=full\r\nGannen=1\r\n", "Main",
       "Digits", "[Main]\r\nMain=a\r\nGannen=1\r\n"},
      {"odd spacing and case", "[main]\r\n  DIGITS =  kanji \r\nMain=a\r\n", "Main", "Digits",
       "[main]\r\nMain=a\r\n"},
      {"every duplicate in the section",
       "[Main]\nGannen=1\nMain=a\ngannen=0\n\n[Menu1]\nGannen=1\n", "Main", "Gannen",
       "[Main]\nMain=a\n\n[Menu1]\nGannen=1\n"},
      {"a later section of the same name is never read, so stays",
       "[Main]\nMain=a\n[Main]\nGannen=1\n", "Main", "Gannen",
       "[Main]\nMain=a\n[Main]\nGannen=1\n"},
      {"the unended last line", "[Main]\r\nMain=a\r\nFiscalYear=1", "Main", "FiscalYear",
       "[Main]\r\nMain=a\r\n"},
      {"the section's header stays when its last key goes", "[Calendar]\r\nFiscalYearStart=10\r\n",
       "Calendar", "FiscalYearStart", "[Calendar]\r\n"},
      {"comments, blank lines and a key's namesake elsewhere stay",
       "; Digits=full\r\n[Main]\r\n; "
       "Digits=kanji\r\nDigits=daiji\r\n\r\n[Menu1]\r\nDigits=full\r\n",
       "Main", "Digits",
       "; Digits=full\r\n[Main]\r\n; Digits=kanji\r\n\r\n[Menu1]\r\nDigits=full\r\n"},
      {"an absent key changes nothing", "[Main]\r\nMain=a", "Main", "Digits", "[Main]\r\nMain=a"},
      {"an absent section changes nothing", "[Main]\nDigits=full\n", "Menu1", "Digits",
       "[Main]\nDigits=full\n"},
      {"an empty file stays empty", "", "Main", "Digits", ""},
      {"a key before any section is no key of a section", "Digits=full\r\n[Main]\r\n", "Main",
       "Digits", "Digits=full\r\n[Main]\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(WithoutProfileKey(c.before, c.section, c.key), c.after);
  }
}

}  // namespace
}  // namespace koyomaru
