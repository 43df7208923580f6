/*
 * Checks the pure text conversions behind the ICU locale source, without loading a locale. ICU
 * date patterns become Windows date pictures, separators and clock facts are read out of patterns,
 * UTF-16 text becomes code page 932 bytes, and POSIX locale names become ICU names.
 */
#include <string>

#include <gtest/gtest.h>

#include "formatting/locale/icu_pattern.h"
#include "formatting/locale/icu_text.h"
#include "formatting/locale/locale_name.h"

namespace koyomaru::testing {
namespace {

// Turns both sides of a comparison into UTF-8 so that a failure prints readable text. toUTF8String
// appends, hence the empty string.
std::string Utf8(const icu::UnicodeString& text) {
  std::string utf8;
  return text.toUTF8String(utf8);
}

TEST(IcuPatternTest, DatePatternsBecomeDatePictures) {
  struct Case {
    const char16_t* pattern;
    const char16_t* picture;
  };
  // A lone y widens to yyyy while yy stays, E letters become d letters, and the narrow MMMMM and
  // the standalone LLLL both become MMMM. The day period B has no counterpart and is dropped, but
  // the quoted text and the space before it remain.
  const Case cases[] = {
      {u"y/MM/dd", u"yyyy/MM/dd"},
      {u"y年M月d日EEEE", u"yyyy年M月d日dddd"},
      {u"EEEE, MMMM d, y", u"dddd, MMMM d, yyyy"},
      {u"M/d/yy", u"M/d/yy"},
      {u"EEE d MMM yyyy", u"ddd d MMM yyyy"},
      {u"d 'de' MMMM 'de' y", u"d 'de' MMMM 'de' yyyy"},
      {u"d MMMMM y", u"d MMMM yyyy"},
      {u"Gy年M月d日", u"ggyyyy年M月d日"},
      {u"LLLL d, y", u"MMMM d, yyyy"},
      {u"d 'o''clock' B", u"d 'o''clock' "},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Utf8(DatePictureOf(c.pattern)), Utf8(c.picture));
  }
}

TEST(IcuPatternTest, SeparatorIsTheTextBetweenTheFirstTwoFields) {
  EXPECT_EQ(Utf8(SeparatorOf(u"y/MM/dd")), "/");
  EXPECT_EQ(Utf8(SeparatorOf(u"dd.MM.yy")), ".");
  EXPECT_EQ(Utf8(SeparatorOf(u"yy. M. d.")), ". ");
  EXPECT_EQ(Utf8(SeparatorOf(u"yyyyMMdd")), "");
}

TEST(IcuPatternTest, ClockOfTheShortTimePattern) {
  struct Case {
    const char16_t* pattern;
    bool twentyFourHour, leadingZero, markerFirst;
    const char* separator;
  };
  // Both a and B count as markers. In the last row the quoted h is literal text and the hour field
  // is K, which also belongs to a 12-hour clock.
  const Case cases[] = {
      {u"H:mm", true, false, false, ":"},    {u"HH.mm", true, true, false, "."},
      {u"h:mm a", false, false, false, ":"}, {u"a h:mm", false, false, true, ":"},
      {u"Bh:mm", false, false, true, ":"},   {u"'h' K:mm", false, false, false, ":"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Utf8(c.pattern));
    const ClockFacts facts = ClockFactsOf(c.pattern);
    EXPECT_EQ(facts.twentyFourHour, c.twentyFourHour);
    EXPECT_EQ(facts.leadingZero, c.leadingZero);
    EXPECT_EQ(facts.markerFirst, c.markerFirst);
    EXPECT_EQ(Utf8(facts.separator), c.separator);
  }
}

TEST(IcuTextTest, ConvertsLikeWindowsCodePage932) {
  // ToAnsiText returns code page 932 bytes, so this holds only when narrow literals are compiled
  // to that code page.
  EXPECT_EQ(ToAnsiText(u"令和"), "令和");
  // Windows maps these characters differently from other Shift-JIS tables, so the bytes are
  // written out.
  EXPECT_EQ(ToAnsiText(u"\uFF5E\u30FC\u2015\uFF0D\u2225"),
            "\x81\x60\x81\x5B\x81\x5C\x81\x7C\x81\x61");
  EXPECT_EQ(ToAnsiText(u"\\~"), "\\~") << "ASCII stays ASCII";
  EXPECT_EQ(ToAnsiText(u"\uD55C"), std::nullopt) << "Hangul has no place in code page 932";
}

TEST(LocaleNameTest, PosixNamesBecomeIcuNames) {
  EXPECT_EQ(IcuLocaleName("ja_JP.UTF-8"), "ja_JP");
  EXPECT_EQ(IcuLocaleName("ja_JP"), "ja_JP");
  // The encoding between the dot and the at sign is removed, but the modifier after it is kept.
  EXPECT_EQ(IcuLocaleName("de_DE.ISO-8859-15@euro"), "de_DE@euro");
  EXPECT_EQ(IcuLocaleName("C"), "en_US");
  EXPECT_EQ(IcuLocaleName("C.UTF-8"), "en_US");
  EXPECT_EQ(IcuLocaleName("POSIX"), "en_US");
  EXPECT_EQ(IcuLocaleName(""), "en_US");
}

}  // namespace
}  // namespace koyomaru::testing
