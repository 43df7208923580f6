#include "base/ascii.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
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

TEST(AsciiNumber, ReadsDigitsAloneAndStopsAtTheLimitWithoutWrapping) {
  struct Case {
    std::string_view text;
    std::int64_t limit;
    std::optional<std::int64_t> value;
  };
  const Case cases[] = {
      {"0", 9, 0},
      {"2026", 9999, 2026},
      {"00000000000000000000000012", 99, 12},  // leading zeros say nothing
      {"2147483647", INT32_MAX, 2147483647},
      {"2147483648", INT32_MAX, std::nullopt},
      {"99999999999999999999999999", INT32_MAX, std::nullopt},
      {"25", 24, std::nullopt},
      {"", 9, std::nullopt},
      {"+1", 9, std::nullopt},
      {"-1", 9, std::nullopt},
      {" 1", 9, std::nullopt},
      {"1 ", 9, std::nullopt},
      {"１", 9, std::nullopt},  // full-width digits are no ASCII digits
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AsciiNumber(c.text, c.limit), c.value) << "[" << c.text << "]";
  }
  EXPECT_EQ(LeadingAsciiDigits("12/31"), "12");
  EXPECT_EQ(LeadingAsciiDigits("2026-08-14 夏休み"), "2026");
  EXPECT_EQ(LeadingAsciiDigits("x1"), "");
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
