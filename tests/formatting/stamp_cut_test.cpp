#include <gtest/gtest.h>

#include <string>

#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

TEST(StampCut, StopsAt256Bytes) {
  Formatter formatter;
  const Moment any = July15(9, 5, 3);
  EXPECT_EQ(formatter.Render(Quoted(std::string(300, ' ')), any), std::string(256, ' '));
  EXPECT_EQ(formatter.Render(std::string(300, '/'), any), std::string(256, '/'));
  EXPECT_EQ(formatter.Render(std::string(256, 'x'), any), std::string(256, 'x'));
  // A token that does not fit is cut to the room left.
  EXPECT_EQ(formatter.Render(std::string(254, 'x') + "mmmm", any), std::string(254, 'x') + "Ju");
}

TEST(StampCut, NothingIsTakenAfterTheCut) {
  Formatter formatter;
  const Moment any = July15(9, 5, 3);
  EXPECT_EQ(formatter.Render(Quoted(std::string(255, 'x') + "漢") + "yy", any),
            std::string(255, 'x'));
  // The rest of the pattern is still walked: its era tokens still ask the calendar.
  EXPECT_EQ(formatter.Render(Quoted(std::string(300, 'x')) + "gge", any), std::string(256, 'x'));
  EXPECT_EQ(formatter.calendar.calls.size(), 2u);
}

TEST(StampCut, NeverSplitsADoubleByteCharacter) {
  Formatter formatter;
  const Moment any = July15(9, 5, 3);
  const std::string kanji = "漢字";
  ASSERT_EQ(kanji.size(), 4u);
  struct Case {
    std::string pattern;
    std::string want;
  };
  const Case cases[] = {
      // The cut falls in the middle of a character of a literal: the lead byte goes.
      {Quoted(std::string(255, 'x') + kanji), std::string(255, 'x')},
      {Quoted(std::string(253, 'x') + kanji), std::string(253, 'x') + "漢"},
      // The cut falls after a whole character.
      {Quoted(std::string(254, 'x') + kanji), std::string(254, 'x') + "漢"},
      {Quoted(std::string(252, 'x') + kanji), std::string(252, 'x') + kanji},
      // A byte that only looks like a trail byte is a character of its own.
      {Quoted(std::string(254, 'x') + "a" + kanji), std::string(254, 'x') + "a"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern.size());
    EXPECT_EQ(formatter.Render(c.pattern, any), c.want);
  }
}

TEST(StampCut, NamesAndEraAnswersAreCutToWholeCharacters) {
  Formatter formatter;
  formatter.settings.longDayNames[3] = "水曜日";
  formatter.calendar.eraName = "平成";
  const Moment any = July15(9, 5, 3);
  const std::string filler = Quoted(std::string(251, 'x'));
  EXPECT_EQ(formatter.Render(filler + "dddd", any), std::string(251, 'x') + "水曜");
  EXPECT_EQ(formatter.Render(Quoted(std::string(253, 'x')) + "gg", any),
            std::string(253, 'x') + "平");
}

}  // namespace
}  // namespace koyomaru::testing
