#include <gtest/gtest.h>

#include <string>

#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

struct TimedCase {
  std::string pattern;
  Moment moment;
  std::string want;
};

void ExpectAll(Formatter& formatter, const std::vector<TimedCase>& cases) {
  for (const TimedCase& c : cases) {
    SCOPED_TRACE("pattern [" + c.pattern + "]");
    EXPECT_EQ(formatter.Render(c.pattern, c.moment), c.want);
  }
}

TEST(EdgeCases, TokensRunsAndCase) {
  const Moment any = July15(9, 5, 3);
  Formatter formatter;
  ExpectAll(formatter, {
                           {"YYYY/MM/DD", any, "1998/07/15"},
                           {"y", any, "98"},
                           {"yyy", any, "1998"},
                           {"mmmmm", any, "July"},
                           {"ddddddd", any, "July 15, 1998"},
                           {"mM", any, "77"},
                           {"aAa", any, "Wed"},
                           {"aa", any, "aa"},
                           {"'a\"b'", any, "a\"b"},
                           {"''yy", any, "98"},
                           {"bfijkloqruvwxz BFIJKLOQRUVWXZ 09-,.!", any,
                            "bfijkloqruvwxz BFIJKLOQRUVWXZ 09-,.!"},
                           {"zzz", any, "zzz"},
                           {"\xA1\xB1\xDF", any, "\xA1\xB1\xDF"},  // half-width kana stay
                       });
}

TEST(EdgeCases, MinuteAfterHour) {
  Formatter formatter;
  const Moment at0905 = July15(9, 5, 3);
  ExpectAll(formatter, {
                           {"h mm", at0905, "9 05"},
                           {"h:s:mm", at0905, "9:3:07"},
                           {"h\"\"mm", at0905, "905"},
                           {"h年m", at0905, "97"},
                           {"Hm", at0905, "95"},
                           {"hhmm mm", at0905, "0905 07"},
                           {"mh", at0905, "79"},
                       });
}

TEST(EdgeCases, TwelveHourForm) {
  Formatter formatter;
  ExpectAll(formatter, {
                           {"hh:nn am/pm", July15(0, 30, 0), "12:30 am"},
                           {"hh:nn am/pm", July15(12, 30, 0), "12:30 pm"},
                           {"hh:nn am/pm", July15(13, 30, 0), "01:30 pm"},
                           {"hh:nn AM/pm", July15(11, 59, 59), "11:59 AM"},
                           {"hh:nn am/pm", July15(11, 59, 59, 999), "11:59 am"},
                           {"am/pm hh", July15(13, 30, 0), "pm 01"},
                           {"hh 'am/pm'", July15(13, 30, 0), "13 am/pm"},
                           {"hh 'h' am/pm", July15(13, 30, 0), "13 h pm"},
                           // Either quote flips the look-ahead's flag, whichever opened, while
                           // the walk's literal waits for its own quote and runs to the end.
                           {"hh \"x' am/pm", July15(13, 30, 0), "01 x' am/pm"},
                           {"h aaa am/pm", July15(13, 30, 0), "13 Wed pm"},
                           {"h A/P h", July15(13, 30, 0), "1 P 1"},
                           {"h AMPM", July15(0, 0, 0), "12 am"},
                           {"hh h am/pm", July15(13, 30, 0), "13 1 pm"},
                           {"h 年 am/pm", July15(13, 30, 0), "1  pm"},
                       });
}

TEST(EdgeCases, TimePartOfC) {
  Formatter formatter;
  ExpectAll(formatter, {
                           {"c", July15(0, 0, 0, 500), "7/15/98"},
                           {"c", July15(0, 0, 1), "7/15/98 12:00:01 am"},
                           {"", July15(0, 0, 0), "7/15/98"},
                           {"CCC", July15(12, 0, 0), "7/15/98 12:00:00 pm"},
                       });
}

TEST(EdgeCases, PatternEndsAtItsFirstNul) {
  Formatter formatter;
  const Moment at0905 = July15(9, 5, 3);
  ExpectAll(formatter, {
                           {std::string("yy\0mm", 5), at0905, "98"},
                           {std::string("\0yy", 3), at0905, "7/15/98 9:05:03 am"},
                       });
}

TEST(EdgeCases, DoubleByteCharacters) {
  Formatter formatter;
  const Moment any = July15(9, 5, 3);
  ExpectAll(formatter, {
                           // A lead byte at the end stops the walk; it adds nothing.
                           {"yy\x82", any, "98"},
                           // The second byte is never a token: 0x83 0x68 is not "h".
                           {"\x83hyy", any, "98"},
                           // nor a quote that closes a literal, so this one stays open.
                           {"'\x83'x", any, "\x83'x"},
                           // A lone lead byte at the end of a literal is appended alone.
                           {"'ab\x82", any, "ab\x82"},
                           {"\"漢字\"yy", any, "漢字98"},
                       });
}

// Literals longer than a word: their single-byte runs are copied as blocks, which must end at
// the closing quote, at double-byte characters and at half-width katakana wherever they fall.
TEST(EdgeCases, LongLiterals) {
  Formatter formatter;
  const Moment any = July15(9, 5, 3);
  ExpectAll(formatter, {
                           {"'abcdefghijklmnopq'yy", any, "abcdefghijklmnopq98"},
                           {"'abcdefgh'ijklmnopqyy", any, "abcdefghijkl75opq98"},
                           {"'abcdefghｱｲｳabcdefgh漢字abcdefghijk'yy", any,
                            "abcdefghｱｲｳabcdefgh漢字abcdefghijk98"},
                           {"\"abcdefgh'ijklmnop\"yy", any, "abcdefgh'ijklmnop98"},
                           {"'abcdefghijklmnopqrstuvwxyz", any, "abcdefghijklmnopqrstuvwxyz"},
                       });
}

// A code page with an ASCII lead byte (none of Windows' has one, but the set comes from the
// system): its second byte is taken along, even where it is a quote inside a long literal.
TEST(EdgeCases, LongLiteralsWithAnAsciiLeadByte) {
  Formatter formatter;
  formatter.system.leadBytes.set('x');
  EXPECT_EQ(formatter.Render("\"abcdefghijklx\"mnopqrstu\"yy", July15(9, 5, 3)),
            "abcdefghijklx\"mnopqrstu98");
}

TEST(EdgeCases, NoLeadBytesOnASingleByteSystem) {
  Formatter formatter;
  formatter.system = SystemLocale{};
  // Without lead bytes, 0x94 is copied and the 0x4E after it is the minute token.
  EXPECT_EQ(formatter.Render("h年m", July15(9, 5, 3)),
            "9\x94"
            "57");
}

TEST(EdgeCases, ChangedSeparators) {
  Formatter formatter;
  formatter.settings.dateSeparator = '-';
  formatter.settings.timeSeparator = '.';
  const Moment at0905 = July15(9, 5, 3);
  ExpectAll(formatter, {
                           {"yyyy/mm/dd", at0905, "1998-07-15"},
                           {"yyyy-mm-dd", at0905, "1998-07-15"},
                           {"hh:nn", at0905, "09.05"},
                           {"c", at0905, "7-15-98 9.05.03 am"},
                           {"h:mm a/p", at0905, "9.05 a"},
                       });
  formatter.settings = FormatSettings{};
  EXPECT_EQ(formatter.Render("yyyy-mm-dd", at0905), "1998-07-15");
}

TEST(EdgeCases, EmptyCompoundPatterns) {
  Formatter formatter;
  formatter.settings.shortDatePattern.clear();
  formatter.settings.shortTimePattern.clear();
  const Moment at0905 = July15(9, 5, 3);
  ExpectAll(formatter, {
                           {"ddddd", at0905, ""},
                           {"[ddddd]", at0905, "[]"},
                           {"c", at0905, " 9:05:03 am"},
                           {"c", July15(0, 0, 0), ""},
                           {"", at0905, " 9:05:03 am"},
                           {"t|tt", at0905, "|9:05:03 am"},
                       });
}

TEST(EdgeCases, CompoundTokensInsideACompoundExpansionBringInNothing) {
  Formatter formatter;
  formatter.settings.shortDatePattern = "c|ddddd|dddddd|t|tt|yy";
  EXPECT_EQ(formatter.Render("ddddd", July15(9, 5, 3)), " |||||98");
  EXPECT_EQ(formatter.Render("ddddd", July15(0, 0, 0)), "|||||98");
  // The long time pattern after "c" starts its own 12-hour flag: the marker at the end of the
  // outer pattern does not reach into it, and its own marker does not reach out.
  formatter.settings = FormatSettings{};
  formatter.settings.longTimePattern = "hh";
  EXPECT_EQ(formatter.Render("c hh AM/PM", July15(21, 5, 3)), "7/15/98 21 09 PM");
  formatter.settings.longTimePattern = "hh am/pm";
  EXPECT_EQ(formatter.Render("tt hh", July15(21, 5, 3)), "09 pm 21");
}

TEST(EdgeCases, LastLetterBelongsToEachExpansion) {
  Formatter formatter;
  formatter.settings.shortTimePattern = "h";
  // The "m" after the nested expansion follows the outer pattern's last letter "T".
  EXPECT_EQ(formatter.Render("tm", July15(9, 5, 3)), "97");
  EXPECT_EQ(formatter.Render("hm", July15(9, 5, 3)), "95");
}

}  // namespace
}  // namespace koyomaru::testing
