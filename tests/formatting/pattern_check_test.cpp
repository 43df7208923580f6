/*
 * Checks the findings reported for a pattern, the corrected pattern offered with them, and the
 * compiled steps behind the stamp. CheckPattern returns the stamp, the findings and an optional
 * fix together, and the table test renders and checks that fix again. EraFindings is a separate
 * call that needs the calendar's answers, so its tests set up the fake calendar first. Positions
 * throughout are byte offsets into the pattern, where a double-byte character counts as two.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/setup_presets.h"
#include "formatting/era_check.h"
#include "formatting/pattern_check.h"
#include "tests/formatting/formatter_fixture.h"

namespace koyomaru::testing {
namespace {

// A finding without its message, so that the tables can list kind and place alone. The defaulted
// comparison is what lets whole vectors be compared with EXPECT_EQ, order included.
struct Found {
  FindingKind kind;
  std::size_t position;
  bool operator==(const Found&) const = default;
};

std::string KindName(FindingKind kind) {
  switch (kind) {
    case FindingKind::kVanishing:
      return "vanishing";
    case FindingKind::kMonthNotMinute:
      return "month";
    case FindingKind::kUnclosedQuote:
      return "unclosed";
    case FindingKind::kTooLong:
      return "too long";
    case FindingKind::kStampCut:
      return "cut";
    case FindingKind::kNoEra:
      return "no era";
  }
  return "?";
}

// GoogleTest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// Found. Without it a failed comparison would print raw bytes instead of text such as "month@3".
void PrintTo(const Found& found, std::ostream* out) {
  *out << KindName(found.kind) << "@" << found.position;
}

struct CheckFixture {
  Formatter formatter;

  // The context is built anew at each call, so a test may change the formatter's settings or
  // system between two checks.
  PatternCheck Check(std::string_view pattern, Moment moment) {
    return CheckPattern(pattern, moment,
                        FormatContext{formatter.settings, formatter.system, formatter.calendar});
  }
};

std::vector<Found> FoundIn(const PatternCheck& check) {
  std::vector<Found> found;
  for (const PatternFinding& finding : check.findings) {
    found.push_back(Found{finding.kind, finding.position});
  }
  return found;
}

struct Case {
  std::string pattern;
  std::string stamp;
  std::vector<Found> found;
  std::optional<std::string> fix;
  std::string fixStamp;  // what the fix renders, when there is one
};

TEST(PatternCheck, FindsEachTrapWhereItIs) {
  using enum FindingKind;
  const std::string x300(300, 'x');
  // In "h時m分" the 時 takes bytes 1 and 2, which puts m at 3 and 分 at 4. A cut is reported where the
  // step that no longer fits begins: 256 for 300 bare x, 0 for the same text in quotes, and 250
  // for "dddd", of which only "Wednes" fits. A pattern of 1023 bytes passes the length check, and
  // one of 1024 is reported at 1023.
  const Case cases[] = {
      {"yyyy年mm月dd日",
       "19980715",
       {{kVanishing, 4}, {kVanishing, 8}, {kVanishing, 12}},
       "yyyy\"年\"mm\"月\"dd\"日\"",
       "1998年07月15日"},
      // The vanished character makes the m the month; quoted, it is the minute again.
      {"h時m分",
       "97",
       {{kVanishing, 1}, {kMonthNotMinute, 3}, {kVanishing, 4}},
       "h\"時\"m\"分\"",
       "9時5分"},
      {"hh時mm分ss秒",
       "090703",
       {{kVanishing, 2}, {kMonthNotMinute, 4}, {kVanishing, 6}, {kVanishing, 10}},
       "hh\"時\"mm\"分\"ss\"秒\"",
       "09時05分03秒"},
      // Between the hour and the m, a separator keeps the hour as last letter; a letter does not.
      {"h:年m", "9:7", {{kVanishing, 2}, {kMonthNotMinute, 4}}, "h:\"年\"m", "9:年5"},
      {"h年xm", "9x7", {{kVanishing, 1}}, "h\"年\"xm", "9年x7"},
      {"mm年m", "077", {{kVanishing, 2}}, "mm\"年\"m", "07年7"},
      // Characters side by side are one finding and one literal.
      {"yy年月", "98", {{kVanishing, 2}}, "yy\"年月\"", "98年月"},
      // Half a character at the end can only be left out.
      {"yy\x88", "98", {{kVanishing, 2}}, "yy", "98"},
      {"\x88", "", {{kVanishing, 0}}, "\"\"", ""},
      {"'abc", "abc", {{kUnclosedQuote, 0}}, std::nullopt, ""},
      {"yy \"d", "98 d", {{kUnclosedQuote, 3}}, std::nullopt, ""},
      {"年'x", "x", {{kVanishing, 0}, {kUnclosedQuote, 2}}, "\"年\"'x", "年x"},
      {x300, std::string(256, 'x'), {{kStampCut, 256}}, std::nullopt, ""},
      {"'" + x300 + "'", std::string(256, 'x'), {{kStampCut, 0}}, std::nullopt, ""},
      {std::string(200, 'x') + "dddddd" + "yy",
       std::string(200, 'x') + "July 15, 1998" + "98",
       {},
       std::nullopt,
       ""},
      {std::string(250, 'x') + "dddd" + "yy",
       std::string(250, 'x') + "Wednes",
       {{kStampCut, 250}},
       std::nullopt,
       ""},
      {std::string(1024, '/'),
       std::string(256, '/'),
       {{kStampCut, 256}, {kTooLong, 1023}},
       std::nullopt,
       ""},
      // Nothing to find: quoted characters, a stamp of exactly 256 bytes, the empty pattern.
      {"yyyy\"年\"mm'月'dd\"日\"", "1998年07月15日", {}, std::nullopt, ""},
      {"hxm h'x'm", "9x7 9x5", {}, std::nullopt, ""},
      {std::string(256, 'x'), std::string(256, 'x'), {}, std::nullopt, ""},
      {std::string(1023, ' '), std::string(256, ' '), {{kStampCut, 256}}, std::nullopt, ""},
      {"", "7/15/98 9:05:03 am", {}, std::nullopt, ""},
  };
  CheckFixture fixture;
  // Month 7 and minute 5 differ, so the stamp itself shows which of the two an m was read as.
  const Moment moment = July15(9, 5, 3);
  for (const Case& c : cases) {
    SCOPED_TRACE("pattern [" + c.pattern + "]");
    const PatternCheck check = fixture.Check(c.pattern, moment);
    EXPECT_EQ(check.stamp, c.stamp);
    EXPECT_EQ(FoundIn(check), c.found);
    EXPECT_EQ(check.fix, c.fix);
    if (c.fix) {
      EXPECT_EQ(fixture.formatter.Render(*c.fix, moment), c.fixStamp);
      // The fix need not be free of findings: "年'x" becomes "\"年\"'x", whose quote is still open.
      // Only the two kinds that quoting cures must be gone.
      for (const PatternFinding& left : fixture.Check(*c.fix, moment).findings) {
        EXPECT_NE(left.kind, kVanishing);
        EXPECT_NE(left.kind, kMonthNotMinute);
      }
    }
  }
}

TEST(PatternCheck, MessagesNameWhatTheyAreAbout) {
  CheckFixture fixture;
  const PatternCheck check = fixture.Check("h時分mm", July15(9, 5, 3));
  // 時 and 分 stand side by side and make one finding, and mm makes the other. The size is asserted
  // first because the lines below index into the vector.
  ASSERT_EQ(check.findings.size(), 2u);
  EXPECT_EQ(check.findings[0].message, "「時分」は引用符で囲まないと表示されません");
  EXPECT_EQ(check.findings[1].message,
            "「mm」は分ではなく月になります（前の「時分」が消えるため）");
  for (const std::string pattern : {"\"abc", "'abc"}) {
    const PatternCheck unclosed = fixture.Check(pattern, July15(9, 5, 3));
    ASSERT_EQ(unclosed.findings.size(), 1u);
    // The message names the quote that opened the literal, here the first byte of the pattern.
    EXPECT_EQ(unclosed.findings[0].message,
              "引用符 " + pattern.substr(0, 1) + " が閉じていません（後ろはすべてそのまま出ます）");
  }
}

TEST(PatternCheck, ThePresetsHaveNoFinding) {
  CheckFixture fixture;
  for (const std::string_view preset : kSetupPresets) {
    SCOPED_TRACE(std::string(preset));
    // The fixture has code page 932 lead bytes, so a preset with a double-byte character outside
    // quotes would fail here.
    EXPECT_TRUE(fixture.Check(preset, July15(21, 5, 3)).findings.empty());
  }
}

// Without double-byte support no byte is a lead byte: nothing vanishes and the m after an hour
// is the minute.
TEST(PatternCheck, NothingVanishesWithoutLeadBytes) {
  CheckFixture fixture;
  fixture.formatter.system = SystemLocale{};
  const PatternCheck check = fixture.Check("h\x8E\x9Em", July15(9, 5, 3));
  // The literal is split because a hex escape takes every hex digit that follows, and "\x9E5"
  // would be read as one escape.
  EXPECT_EQ(check.stamp,
            "9\x8E\x9E"
            "5");
  EXPECT_TRUE(check.findings.empty());
}

// The steps are the walk that the check reports on: what they append, joined, is the stamp.
TEST(PatternSteps, AddUpToTheStamp) {
  CheckFixture fixture;
  // The markers are double-byte text from the settings, not from the pattern, so they must come
  // out whole although such characters vanish when they stand unquoted in a pattern.
  fixture.formatter.settings.timeAmString = "午前";
  fixture.formatter.settings.timePmString = "午後";
  const std::string patterns[] = {
      "c",
      "ddddd dddddd t tt",
      "h:mm AM/PM",
      "h:mm a/p hh ampm",
      "am/pm hh",
      "hh 'h' am/pm",
      "hh 'am/pm' h a/p",
      "h aaa am/pm",
      "hh:nn:ss",
      "gggee/mm/dd(aaaa)",
      "ge/m/d(aaa)",
      "h年m h'x'm hxm h\"\"mm",
      "aaaaa aa",
      "'a\"b' \"c'd\"",
      "yY mM DdD",
      "h年am/pm",
      "hh\"時\"nn",
      "h:s:mm",
      "x\x88",
      "/:/ - 0123",
  };
  // These hours give both markers, and 0 and 12 are the two that the 12-hour form writes as 12.
  for (const int hour : {0, 9, 12, 21}) {
    const Moment moment = July15(hour, 5, 3);
    for (const std::string& pattern : patterns) {
      SCOPED_TRACE("pattern [" + pattern + "] at " + std::to_string(hour));
      std::string joined;
      std::size_t walked = 0;
      StampPattern compiled;
      compiled.Set(pattern, fixture.formatter.system);
      const std::vector<PatternStep>& steps = compiled.Compiled().Steps();
      for (std::size_t i = 0; i < steps.size(); ++i) {
        // Each step must begin where the one before ended. Text that renders nothing, such as an
        // unquoted 年, therefore still has to lie within a step.
        EXPECT_EQ(steps[i].begin, walked);
        walked = steps[i].end;
        // A step is rendered by its index alone, yet its text can depend on others: the m in
        // "h:s:mm" is the minute because of the h, and hh in "hh 'h' am/pm" depends on a marker
        // further on.
        joined +=
            compiled.RenderStep(i, moment,
                                FormatContext{fixture.formatter.settings, fixture.formatter.system,
                                              fixture.formatter.calendar});
      }
      // Checks the far end as well, down to the lone lead byte that closes "x\x88".
      EXPECT_EQ(walked, pattern.size());
      // None of these stamps reaches 256 bytes, where the stamp is cut, so the plain join can be
      // compared with it.
      EXPECT_EQ(joined, fixture.formatter.Render(pattern, moment));
    }
  }
}

// Era tokens are found only where the calendar leaves them empty, each run once, wherever the
// walk meets them as tokens (not quoted, not the "e" of a day name).
TEST(EraFindings, NameTheEraTokensThatRenderNothing) {
  struct EraCase {
    std::string pattern;
    bool calendarFails;
    std::string eraName;
    std::vector<std::size_t> positions;
  };
  // A run counts once, at its first letter: "gggee" gives 0 and 3. In "yyyy年ee" the token stands
  // at 6, since 年 takes two bytes. The empty pattern renders as "c" does, which holds no era token
  // with these settings.
  const EraCase cases[] = {
      {"gggee/mm/dd(aaa)", true, "平成", {0, 3}},
      {"ge/m/d", true, "平成", {0, 1}},
      {"GGEE yyyy", true, "平成", {0, 2}},
      {"'gg'\"ee\" yyyy dddd", true, "平成", {}},
      {"yyyy年ee", true, "平成", {6}},
      {"gggee/mm/dd", false, "平成", {}},
      // An empty era name gives nothing for g while e still shows the year.
      {"ggee", false, "", {0}},
      {"", true, "平成", {}},
  };
  for (const EraCase& c : cases) {
    SCOPED_TRACE("pattern [" + c.pattern + "]");
    Formatter formatter;
    formatter.calendar.fails = c.calendarFails;
    formatter.calendar.eraName = c.eraName;
    std::vector<std::size_t> positions;
    for (const PatternFinding& finding :
         EraFindings(c.pattern, July15(9, 5, 3),
                     FormatContext{formatter.settings, formatter.system, formatter.calendar})) {
      EXPECT_EQ(finding.kind, FindingKind::kNoEra);
      positions.push_back(finding.position);
    }
    // Compares order as well as content, so the findings must come in the order of the pattern.
    EXPECT_EQ(positions, c.positions);
  }
}

TEST(EraFindings, TheMessageQuotesTheToken) {
  Formatter formatter;
  formatter.calendar.fails = true;
  const auto findings =
      EraFindings("ggg", July15(9, 5, 3),
                  FormatContext{formatter.settings, formatter.system, formatter.calendar});
  ASSERT_EQ(findings.size(), 1u);
  // The token is quoted with its whole run of letters, "ggg", not as a single g.
  EXPECT_EQ(findings[0].message,
            "「ggg」は何も表示されません（このロケールには元号の暦がありません）");
}

}  // namespace
}  // namespace koyomaru::testing
