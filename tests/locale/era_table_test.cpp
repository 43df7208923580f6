/*
 * Checks that EraTable finds the era a date falls in and writes its name or year into a caller's
 * buffer, with 0 as the sign of failure. Two eras with one-letter names keep the expected sizes
 * easy to count.
 */
#include <array>
#include <string>

#include <gtest/gtest.h>

#include "formatting/locale/era_table.h"

namespace koyomaru::testing {
namespace {

const EraTable kEras({
    Era{CivilDate{1989, 1, 8}, "H"},
    Era{CivilDate{2019, 5, 1}, "R"},
});

std::string Rendered(const CivilDate& date, std::string_view picture) {
  std::array<char, 256> buffer{};
  const int written = kEras.Render(date, picture, buffer);
  return written == 0 ? "(fails)" : std::string(buffer.data());
}

TEST(EraTableTest, EraNameAndYearAcrossTheBoundaries) {
  struct Case {
    CivilDate date;
    const char* name;
    const char* twoDigits;
    const char* full;
  };
  // The year is the date's year minus the era's first year plus one, so it steps on 1 January:
  // 1990 - 1989 + 1 = 2. "yy" pads to two digits but does not cut: 9999 - 2019 + 1 = 7981.
  const Case cases[] = {
      {{1989, 1, 7}, "(fails)", "(fails)", "(fails)"},
      {{1989, 1, 8}, "H", "01", "1"},
      {{1989, 12, 31}, "H", "01", "1"},
      {{1990, 1, 1}, "H", "02", "2"},
      {{1998, 7, 15}, "H", "10", "10"},
      {{2019, 4, 30}, "H", "31", "31"},
      {{2019, 5, 1}, "R", "01", "1"},
      {{2020, 1, 1}, "R", "02", "2"},
      {{9999, 12, 31}, "R", "7981", "7981"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.date.year) + "-" + std::to_string(c.date.month) + "-" +
                 std::to_string(c.date.day));
    EXPECT_EQ(Rendered(c.date, "gg"), c.name);
    EXPECT_EQ(Rendered(c.date, "yy"), c.twoDigits);
    EXPECT_EQ(Rendered(c.date, "yyyy"), c.full);
  }
}

TEST(EraTableTest, OtherPicturesAndShortBuffersFail) {
  EXPECT_EQ(Rendered({2019, 5, 1}, "g"), "(fails)");
  EXPECT_EQ(Rendered({2019, 5, 1}, "y"), "(fails)");
  std::array<char, 2> room{};
  EXPECT_EQ(kEras.Render(CivilDate{2019, 5, 1}, "yy", room), 0);
  // The count includes the NUL: "R" needs 2 bytes and just fits, "01" needs 3.
  EXPECT_EQ(kEras.Render(CivilDate{2019, 5, 1}, "gg", room), 2);
  EXPECT_EQ(EraTable({}).Render(CivilDate{2019, 5, 1}, "gg", room), 0);
}

}  // namespace
}  // namespace koyomaru::testing
