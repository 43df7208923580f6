#include "base/ascii.h"

#include <gtest/gtest.h>

#include <string_view>

namespace koyomaru {
namespace {

TEST(TrimBlanks, TakesTheSettingsFilesBlanksOffBothEndsAndNothingInside) {
  struct Case {
    std::string_view text;
    std::string_view trimmed;
  };
  const Case cases[] = {
      {"", ""},
      {" \t\r\v\f", ""},
      {"\t Ctrl + Alt \f", "Ctrl + Alt"},
      {"\vyyyy/mm/dd\r", "yyyy/mm/dd"},
      // Second bytes start at 0x40, so a double-byte character is never cut.
      {" 表ー ", "表ー"},
      // A NUL or a line feed is no blank: the profile functions stop at them instead.
      {std::string_view(" a\0 ", 4), std::string_view("a\0", 2)},
      {"\na\n", "\na\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(TrimBlanks(c.text), c.trimmed) << "[" << c.text << "]";
  }
}

TEST(SameIgnoringAsciiCase, FoldsAsciiLettersOnly) {
  EXPECT_TRUE(SameIgnoringAsciiCase("C:\\Tools\\KOYOMARU.EXE", "c:\\tools\\koyomaru.exe"));
  EXPECT_FALSE(SameIgnoringAsciiCase("koyomaru.exe", "koyomaru.ex"));
  // Bytes 0x20 apart that are no letters: a fold by the bit alone would join them.
  EXPECT_FALSE(SameIgnoringAsciiCase("@[", "`{"));
  EXPECT_FALSE(SameIgnoringAsciiCase("\xC1", "\xE1"));
}

}  // namespace
}  // namespace koyomaru
