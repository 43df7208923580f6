#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932_text.h"
#include "base/system_locale.h"
#include "calendar/civil_days.h"
#include "days/holiday_calendar.h"
#include "days/holiday_file.h"
#include "days/own_closed_days.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "stamp/stamp_arguments.h"
#include "stamp/stamp_check.h"
#include "stamp/stamp_holidays.h"
#include "stamp/stamp_messages.h"
#include "stamp/stamp_render.h"

namespace koyomaru::stamp {
namespace {

struct ParseCase {
  std::vector<std::string_view> arguments;
  bool consoleClosesOnExit;
  // What comes out: the flags and patterns, or the problem it is refused with.
  bool help;
  bool version;
  std::vector<std::string> patterns;
  std::optional<Problem> problem;
};

TEST(StampArguments, HelpVersionPatternsAndRefusals) {
  const ParseCase cases[] = {
      {{"-h"}, false, true, false, {}, std::nullopt},
      {{"/?"}, false, true, false, {}, std::nullopt},
      {{"--help"}, false, true, false, {}, std::nullopt},
      // Help goes before what the rest of the line would be refused for.
      {{"--ini", "a.ini", "yyyy", "-h"}, false, true, false, {"yyyy"}, std::nullopt},
      {{"--version"}, false, false, true, {}, std::nullopt},
      // After "--" they are patterns like any other.
      {{"--", "-h", "/?", "--help"}, false, false, false, {"-h", "/?", "--help"}, std::nullopt},
      {{"-x", "/", "-"}, false, false, false, {"-x", "/", "-"}, std::nullopt},
      // No arguments: help where the console closes with the command, a refusal in a shell.
      {{}, true, true, false, {}, std::nullopt},
      {{}, false, false, false, {}, Problem::kNothingToRender},
      {{"--check"}, true, false, false, {}, Problem::kNothingToRender},
      {{"--ini"}, false, false, false, {}, Problem::kNeedsValue},
      {{"--at", "1998-02-30T00:00:00", "yyyy"}, false, false, false, {}, Problem::kBadMoment},
      {{"--bogus", "yyyy"}, false, false, false, {}, Problem::kUnknownOption},
      {{"--ini", "a.ini", "yyyy"}, false, false, false, {}, Problem::kIniWithPatterns},
  };
  for (const ParseCase& c : cases) {
    std::string shown;
    for (std::string_view argument : c.arguments) shown += std::string(argument) + " ";
    SCOPED_TRACE("arguments [" + shown + "] closes " + std::to_string(c.consoleClosesOnExit));
    try {
      const StampArguments parsed = ParseStampArguments(c.arguments, c.consoleClosesOnExit);
      EXPECT_FALSE(c.problem.has_value());
      EXPECT_EQ(parsed.help, c.help);
      EXPECT_EQ(parsed.version, c.version);
      EXPECT_EQ(parsed.patterns, c.patterns);
    } catch (const UsageError& error) {
      ASSERT_TRUE(c.problem.has_value()) << error.what();
      EXPECT_EQ(error.problem(), *c.problem);
    }
  }
}

// Arguments arrive as UTF-8, whereas this file's plain literals are code page 932.
std::string_view Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

struct DayArgumentsCase {
  std::vector<std::string_view> arguments;
  // What comes out: the offset's canonical text, the year of --holidays, the patterns, or the
  // problem it is refused with.
  std::optional<std::string> offset;
  std::optional<int> holidaysYear;
  std::vector<std::string> patterns;
  std::optional<Problem> problem;
};

TEST(StampArguments, OffsetAndHolidays) {
  using enum Problem;
  const DayArgumentsCase cases[] = {
      // Typed names and free spellings are kept as the canonical text the settings file holds.
      {{"--offset", Utf8(u8"明日"), "yyyy"}, "+1d", std::nullopt, {"yyyy"}, std::nullopt},
      {{"--offset", Utf8(u8"３営業日後"), "yyyy"}, "+3b", std::nullopt, {"yyyy"}, std::nullopt},
      {{"--offset", Utf8(u8"来週月曜"), "a", "b"},
       "+1w mon",
       std::nullopt,
       {"a", "b"},
       std::nullopt},
      {{"--offset", "EOM  -0B", "yyyy"}, "eom -0b", std::nullopt, {"yyyy"}, std::nullopt},
      // An empty variable passed through is today, as an empty Offset= is.
      {{"--offset", " ", "yyyy"}, "", std::nullopt, {"yyyy"}, std::nullopt},
      {{"--offset", Utf8(u8"3営業日後x"), "yyyy"}, std::nullopt, std::nullopt, {}, kBadOffset},
      {{"--offset", "+99999999d", "yyyy"}, std::nullopt, std::nullopt, {}, kBadOffset},
      {{"--offset", Utf8(u8"😀"), "yyyy"}, std::nullopt, std::nullopt, {}, kBadOffset},
      {{"yyyy", "--offset"}, std::nullopt, std::nullopt, {}, kNeedsValue},
      {{"--offset", "+1d"}, std::nullopt, std::nullopt, {}, kNothingToRender},
      // With --offset the file gives the closed days only; its items have days of their own.
      {{"--ini", "a.ini", "--offset", "+1b", "yyyy"}, "+1b", std::nullopt, {"yyyy"}, std::nullopt},
      {{"--ini", "a.ini", "--offset", "+1b"}, std::nullopt, std::nullopt, {}, kOffsetWithMenu},
      {{"--holidays", "2026"}, std::nullopt, 2026, {}, std::nullopt},
      {{"--check", "--ini", "a.ini", "--holidays", "1"}, std::nullopt, 1, {}, std::nullopt},
      {{"--holidays", "9999", "--locale", "none"}, std::nullopt, 9999, {}, std::nullopt},
      {{"--holidays", "0"}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays", "10000"}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays", "-1"}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays", "20x6"}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays", ""}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays", Utf8(u8"２０２６")}, std::nullopt, std::nullopt, {}, kBadYear},
      {{"--holidays"}, std::nullopt, std::nullopt, {}, kNeedsValue},
      {{"--holidays", "2026", "yyyy"}, std::nullopt, std::nullopt, {}, kHolidaysWithStamps},
      {{"--holidays", "2026", "--offset", "+1d"},
       std::nullopt,
       std::nullopt,
       {},
       kHolidaysWithStamps},
      {{"--at", "2026-03-04T09:05:07", "--holidays", "2026"},
       std::nullopt,
       std::nullopt,
       {},
       kHolidaysWithStamps},
  };
  for (const DayArgumentsCase& c : cases) {
    std::string shown;
    for (std::string_view argument : c.arguments) shown += std::string(argument) + " ";
    SCOPED_TRACE("arguments [" + shown + "]");
    try {
      const StampArguments parsed = ParseStampArguments(c.arguments);
      EXPECT_FALSE(c.problem.has_value());
      EXPECT_EQ(parsed.offset, c.offset);
      EXPECT_EQ(parsed.holidaysYear, c.holidaysYear);
      EXPECT_EQ(parsed.patterns, c.patterns);
    } catch (const UsageError& error) {
      ASSERT_TRUE(c.problem.has_value()) << error.what();
      EXPECT_EQ(error.problem(), *c.problem);
    }
  }
}

// The refusal of a day expression says which step is wrong, in UTF-8 as the arguments are.
TEST(StampArguments, ABadOffsetNamesTheStep) {
  try {
    ParseStampArguments(std::vector<std::string_view>{"--offset", "+1w xyz", "yyyy"});
    FAIL() << "accepted";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.problem(), Problem::kBadOffset);
    EXPECT_NE(error.detail().find(Utf8(u8"「xyz」")), std::string::npos) << error.detail();
  }
}

TEST(StampArguments, TheRefusalNamesTheArgument) {
  try {
    ParseStampArguments(std::vector<std::string_view>{"--frobnicate"});
    FAIL() << "accepted";
  } catch (const UsageError& error) {
    EXPECT_EQ(error.detail(), "--frobnicate");
    EXPECT_STREQ(error.what(), "unknown option --frobnicate");
  }
}

TEST(MessageLanguage, JapaneseOnlyForJapaneseLocales) {
  struct Case {
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    MessageLanguage want;
  };
  using enum MessageLanguage;
  const Case cases[] = {
      {nullptr, nullptr, "ja_JP.UTF-8", kJapanese},
      {nullptr, nullptr, "ja_JP.eucJP", kJapanese},
      {nullptr, nullptr, "ja", kJapanese},
      {nullptr, nullptr, "C.UTF-8", kEnglish},
      {nullptr, nullptr, nullptr, kEnglish},
      // Not Japanese, for all that the name begins with "ja".
      {nullptr, nullptr, "jam_JM", kEnglish},
      // LC_ALL over LC_MESSAGES over LANG; an empty one counts as unset.
      {"C", nullptr, "ja_JP.UTF-8", kEnglish},
      {"", "ja_JP.UTF-8", "en_US.UTF-8", kJapanese},
      {nullptr, "en_GB.UTF-8", "ja_JP.UTF-8", kEnglish},
      {"", "", "ja_JP.UTF-8", kJapanese},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + " " + (c.lcMessages ? c.lcMessages : "-") +
                 " " + (c.lang ? c.lang : "-"));
    EXPECT_EQ(LanguageOfLocaleName(MessageLocaleName(c.lcAll, c.lcMessages, c.lang)), c.want);
  }
  EXPECT_EQ(LanguageOfCodePage(932), kJapanese);
  EXPECT_EQ(LanguageOfCodePage(1252), kEnglish);
  EXPECT_EQ(LanguageOfCodePage(65001), kEnglish);
}

// Every message exists in both languages, in one line, with room for its detail where it has
// one, and the help names every option in both.
TEST(Messages, BothLanguagesSayEverything) {
  using enum Problem;
  for (const Problem problem :
       {kNeedsValue, kBadMoment, kUnknownOption, kIniWithPatterns, kNothingToRender, kNotShiftJis,
        kUnknownLocale, kIniMissing, kIniUnreadable, kOutputLost, kBadOffset, kOffsetWithMenu,
        kBadYear, kHolidaysWithStamps}) {
    SCOPED_TRACE(static_cast<int>(problem));
    const std::string_view english = ProblemTemplate(problem, MessageLanguage::kEnglish);
    const std::string_view japanese = ProblemTemplate(problem, MessageLanguage::kJapanese);
    EXPECT_NE(english, japanese);
    EXPECT_EQ(english.find('\n'), std::string_view::npos);
    EXPECT_EQ(japanese.find('\n'), std::string_view::npos);
    EXPECT_EQ(english.find("%s") == std::string_view::npos,
              japanese.find("%s") == std::string_view::npos);
  }
  for (const MessageLanguage language : {MessageLanguage::kEnglish, MessageLanguage::kJapanese}) {
    const std::string_view usage = UsageText(language);
    for (const char* option : {"--check", "--at", "--locale", "--ini", "--offset", "--holidays",
                               "--version", "--help", "-h", "/?", "--"}) {
      EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
  }
}

TEST(CheckStampPattern, EraFindingsTakeTheirPlaceAmongTheOthers) {
  FormatSettings settings;
  SystemLocale japanese;
  japanese.leadBytes = Cp932LeadBytes();
  japanese.primaryLanguage = kLangJapanese;
  japanese.doubleByte = true;
  FailingCalendarService calendar;
  const Moment moment = EncodeMoment(ClockReading{CivilDate{1998, 7, 15}, TimeOfDay{9, 5, 3, 0}});
  StampPattern pattern;
  pattern.Set("gg年ee", japanese);
  const PatternCheck check =
      CheckStampPattern(pattern, moment, FormatContext{settings, japanese, calendar});
  std::vector<std::pair<FindingKind, std::size_t>> found;
  for (const PatternFinding& finding : check.findings) {
    found.emplace_back(finding.kind, finding.position);
  }
  using enum FindingKind;
  EXPECT_EQ(found, (std::vector<std::pair<FindingKind, std::size_t>>{
                       {kNoEra, 0}, {kVanishing, 2}, {kNoEra, 4}}));
  EXPECT_EQ(CheckReport(check),
            "\n"
            "  1バイト目: 「gg」は何も表示されません（このロケールには元号の暦がありません）\n"
            "  3バイト目: 「年」は引用符で囲まないと表示されません\n"
            "  5バイト目: 「ee」は何も表示されません（このロケールには元号の暦がありません）\n"
            "  修正案: gg\"年\"ee\n");
}

// The formatter's defaults with the lead bytes of code page 932 and no era calendar: what the
// stamps are made with below.
class StampDays : public ::testing::Test {
 protected:
  StampDays() {
    japanese_.leadBytes = Cp932LeadBytes();
    japanese_.primaryLanguage = kLangJapanese;
    japanese_.doubleByte = true;
  }

  static Moment At(int year, int month, int day) {
    return EncodeMoment(ClockReading{CivilDate{year, month, day}, TimeOfDay{9, 5, 7, 0}});
  }
  // The law's holidays with the year end closed, as `Closed=12/29-1/3 年末年始` makes them.
  static HolidayCalendar YearEndClosed() {
    return HolidayCalendar(HolidayFile(), *ParseOwnClosedDays("12/29-1/3 年末年始").days);
  }
  RenderedStamps Render(const std::vector<ItemToRender>& items, Moment now,
                        const HolidayCalendar& calendar, bool check) {
    return RenderStamps(items, now, calendar, FormatContext{settings_, japanese_, calendar_},
                        check);
  }

  FormatSettings settings_;
  SystemLocale japanese_;
  FailingCalendarService calendar_;
};

// Each item for its own day, the time of day kept, one line each in the items' order; items
// without an offset exactly as before.
TEST_F(StampDays, EachItemIsRenderedForItsDay) {
  struct Case {
    const char* offset;
    Moment now;
    bool yearEndClosed;
    const char* stamp;
  };
  const Case cases[] = {
      {"", At(2026, 12, 28), true, "2026/12/28 09:05"},
      {"+1d", At(2026, 12, 31), false, "2027/01/01 09:05"},
      // Over the closed year end, and without it only over the public holiday.
      {"+1b", At(2026, 12, 28), true, "2027/01/04 09:05"},
      {"+1b", At(2026, 12, 31), false, "2027/01/04 09:05"},
      {"+1b", At(2026, 12, 28), false, "2026/12/29 09:05"},
      // Golden Week: the weekend, 憲法記念日, みどりの日, こどもの日 and the 振替休日 for 5/3.
      {"+1b", At(2026, 5, 1), false, "2026/05/07 09:05"},
      // 国民の休日 between 敬老の日 and 秋分の日.
      {"+1b", At(2026, 9, 18), false, "2026/09/24 09:05"},
      {"eom -0b", At(2026, 12, 1), true, "2026/12/28 09:05"},
      {"eom -0b", At(2026, 12, 1), false, "2026/12/31 09:05"},
      {"+1w mon", At(2026, 3, 4), false, "2026/03/09 09:05"},
      {"+1m", At(2024, 1, 31), false, "2024/02/29 09:05"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.offset) + " " + c.stamp);
    const HolidayCalendar calendar = c.yearEndClosed ? YearEndClosed() : HolidayCalendar();
    const RenderedStamps rendered =
        Render({{{"yyyy/mm/dd hh:nn", c.offset}, "Main"}}, c.now, calendar, false);
    EXPECT_EQ(rendered.text, std::string(c.stamp) + "\n");
    EXPECT_TRUE(rendered.errors.empty());
    EXPECT_FALSE(rendered.found);
  }
}

// An item whose day cannot be made keeps its line, empty as the menu copies nothing, and says
// why on standard error; the items around it are rendered.
TEST_F(StampDays, AnItemWithoutADayKeepsItsLineEmpty) {
  const RenderedStamps rendered = Render({{{"yyyy/mm/dd", ""}, "Main"},
                                          {{"yyyy/mm/dd", "+1w xyz"}, "Menu1"},
                                          {{"m/d", "+1d"}, "Menu2"},
                                          {{"yyyy", "+1d"}, "Menu3"}},
                                         At(9999, 12, 31), HolidayCalendar(), false);
  EXPECT_EQ(rendered.text, "9999/12/31\n\n\n\n");
  ASSERT_EQ(rendered.errors.size(), 3u);
  EXPECT_TRUE(rendered.errors[0].starts_with("[Menu1] Offset: 「xyz」")) << rendered.errors[0];
  EXPECT_EQ(rendered.errors[1],
            "[Menu2] Offset: 「+1d」で日付が 0001/01/01～9999/12/31 の外に出ます");
  EXPECT_TRUE(rendered.errors[2].starts_with("[Menu3] Offset: ")) << rendered.errors[2];
}

// --check tells, under the item's stamp, a day that cannot be made and business days that rest
// on years the law's rules are not known for; a plain move by days never rests on them.
TEST_F(StampDays, CheckTellsBadDaysAndDoubtfulYears) {
  const RenderedStamps rendered = Render({{{"yyyy/mm/dd", ""}, "Main"},
                                          {{"yyyy/mm/dd", "+3b"}, "Menu1"},
                                          {{"yyyy/mm/dd", "+3d"}, "Menu2"},
                                          {{"yyyy年", "nope"}, "Menu3"},
                                          {{"yyyy/mm/dd", "-1b"}, "Menu4"}},
                                         At(2099, 12, 30), HolidayCalendar(), true);
  EXPECT_TRUE(rendered.found);
  EXPECT_TRUE(rendered.errors.empty());
  EXPECT_EQ(rendered.text,
            "2099/12/30\n"
            "2100/01/05\n"
            "  日付: 2100年の祝日は法律の決まりから計算したもので、違っているかもしれません"
            "（[Holidays] File= に内閣府の祝日ファイルを指定できます）\n"
            "2100/01/02\n"
            "\n"
            "  日付: 「nope」は日の式として読めません（+3d、-1w、+1m、+1b、eom、mon、>fri、"
            "翌営業日 などと書きます）\n"
            "  5バイト目: 「年」は引用符で囲まないと表示されません\n"
            "  修正案: yyyy\"年\"\n"
            "2099/12/29\n");

  const RenderedStamps certain =
      Render({{{"yyyy/mm/dd", "+3b"}, "Main"}}, At(2026, 3, 4), HolidayCalendar(), true);
  EXPECT_FALSE(certain.found);
  EXPECT_EQ(certain.text, "2026/03/09\n");
}

TEST(UncertainYearsFinding, NamesTheYearsNoListOrLawCovers) {
  const HolidayCalendar law;
  const HolidayCalendar listed(*ParseHolidayFile("2100/1/1,元日\n").file, OwnClosedDays());
  EXPECT_EQ(UncertainYearsFinding(law, 1970, 2099), std::nullopt);
  EXPECT_TRUE(UncertainYearsFinding(law, 1969, 1969)->starts_with("1969年の祝日は"));
  EXPECT_TRUE(UncertainYearsFinding(law, 2101, 2098)->starts_with("2100年から2101年の祝日は"));
  EXPECT_EQ(UncertainYearsFinding(listed, 2099, 2100), std::nullopt);
  EXPECT_TRUE(UncertainYearsFinding(listed, 2099, 2101)->starts_with("2101年の祝日は"));
}

TEST(CalendarReport, TheSectionThenEachFindingIndented) {
  EXPECT_EQ(CalendarReport({}), "");
  const std::vector<std::string> findings = {"祝日ファイル x.csv が見つかりません", "two"};
  EXPECT_EQ(CalendarReport(findings), "[Holidays]\n  祝日ファイル x.csv が見つかりません\n  two\n");
}

// The whole of a year with a 振替休日 and a 国民の休日, in date order, weekends left out.
TEST(HolidayList, TheLawsHolidaysOfAYear) {
  EXPECT_EQ(HolidayList(HolidayCalendar(), 2026),
            "2026-01-01\t元日\n"
            "2026-01-12\t成人の日\n"
            "2026-02-11\t建国記念の日\n"
            "2026-02-23\t天皇誕生日\n"
            "2026-03-20\t春分の日\n"
            "2026-04-29\t昭和の日\n"
            "2026-05-03\t憲法記念日\n"
            "2026-05-04\tみどりの日\n"
            "2026-05-05\tこどもの日\n"
            "2026-05-06\t振替休日\n"
            "2026-07-20\t海の日\n"
            "2026-08-11\t山の日\n"
            "2026-09-21\t敬老の日\n"
            "2026-09-22\t国民の休日\n"
            "2026-09-23\t秋分の日\n"
            "2026-10-12\tスポーツの日\n"
            "2026-11-03\t文化の日\n"
            "2026-11-23\t勤労感謝の日\n");
}

// The user's closed days join the public ones, on a weekend too, a public holiday keeping its
// name; the holidays file replaces the law for the years it lists, and only for those.
TEST(HolidayList, OwnClosedDaysAndTheHolidaysFile) {
  const HolidayCalendar calendar(*ParseHolidayFile("国民の祝日・休日月日,国民の祝日・休日名称\r\n"
                                                   "2027/1/1,元日\r\n2027/1/11,成人の日\r\n")
                                      .file,
                                 *ParseOwnClosedDays("12/29-1/3 年末年始,2026-08-14").days);
  const std::string list2027 = HolidayList(calendar, 2027);
  EXPECT_EQ(list2027,
            "2027-01-01\t元日\n"
            "2027-01-02\t年末年始\n"
            "2027-01-03\t年末年始\n"
            "2027-01-11\t成人の日\n"
            "2027-12-29\t年末年始\n"
            "2027-12-30\t年末年始\n"
            "2027-12-31\t年末年始\n");
  const std::string list2026 = HolidayList(calendar, 2026);
  EXPECT_NE(list2026.find("2026-08-11\t山の日\n2026-08-14\t休業日\n"), std::string::npos)
      << list2026;
  EXPECT_TRUE(list2026.starts_with("2026-01-01\t元日\n2026-01-02\t年末年始\n")) << list2026;
}

}  // namespace
}  // namespace koyomaru::stamp
