#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/cp932_text.h"
#include "base/system_locale.h"
#include "calendar/civil_days.h"
#include "days/holiday_calendar.h"
#include "days/holiday_file.h"
#include "days/own_closed_days.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "settings/calendar_settings.h"
#include "settings/profile_store.h"
#include "settings/settings_file.h"
#include "settings/stamp_item.h"
#include "stamp/stamp_arguments.h"
#include "stamp/stamp_check.h"
#include "stamp/stamp_dates.h"
#include "stamp/stamp_holidays.h"
#include "stamp/stamp_menu_items.h"
#include "stamp/stamp_messages.h"
#include "stamp/stamp_render.h"

namespace koyomaru::stamp {
namespace {

// Parses `arguments` and hands what they give to `expect`, or, when they are refused, checks
// that `problem` is the refusal expected.
template <typename Expect>
void ExpectParse(const std::vector<std::string_view>& arguments, std::optional<Problem> problem,
                 Expect expect, bool consoleClosesOnExit = false) {
  std::string shown;
  for (std::string_view argument : arguments) shown += std::string(argument) + " ";
  SCOPED_TRACE("arguments [" + shown + "] closes " + std::to_string(consoleClosesOnExit));
  try {
    const StampArguments parsed = ParseStampArguments(arguments, consoleClosesOnExit);
    EXPECT_FALSE(problem.has_value());
    expect(parsed);
  } catch (const UsageError& error) {
    ASSERT_TRUE(problem.has_value()) << error.what();
    EXPECT_EQ(error.problem(), *problem);
  }
}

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
    ExpectParse(
        c.arguments, c.problem,
        [&](const StampArguments& parsed) {
          EXPECT_EQ(parsed.help, c.help);
          EXPECT_EQ(parsed.version, c.version);
          EXPECT_EQ(parsed.patterns, c.patterns);
        },
        c.consoleClosesOnExit);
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
    ExpectParse(c.arguments, c.problem, [&](const StampArguments& parsed) {
      EXPECT_EQ(parsed.offset, c.offset);
      EXPECT_EQ(parsed.holidaysYear, c.holidaysYear);
      EXPECT_EQ(parsed.patterns, c.patterns);
    });
  }
}

TEST(StampArguments, DateAndBetween) {
  using enum Problem;
  const struct Case {
    std::vector<std::string_view> arguments;
    std::optional<Problem> problem;
  } cases[] = {
      {{"--date", Utf8(u8"令和8年3月15日"), "yyyy"}, std::nullopt},
      {{"--date", "x", "--offset", "+1b", "yyyy"}, std::nullopt},
      {{"--date", "x", "--ini", "a.ini"}, std::nullopt},
      {{"--date", "x"}, kNothingToRender},
      {{"--date"}, kNeedsValue},
      {{"--date", "x", "--ini", "a.ini", "yyyy"}, kIniWithPatterns},
      {{"--holidays", "2026", "--date", "x"}, kHolidaysWithStamps},
      {{"--between", "a", "b"}, std::nullopt},
      {{"--check", "--at", "2026-03-04T09:05:07", "--ini", "a.ini", "--between", "a", "b"},
       std::nullopt},
      {{"--between", "a"}, kNeedsValue},
      {{"--between", "a", "b", "yyyy"}, kBetweenWithStamps},
      {{"--between", "a", "b", "--date", "c"}, kBetweenWithStamps},
      {{"--between", "a", "b", "--offset", "+1d"}, kBetweenWithStamps},
      {{"--between", "a", "b", "--digits", "kanji"}, kBetweenWithStamps},
      {{"--between", "a", "b", "--holidays", "2026"}, kHolidaysWithStamps},
  };
  for (const Case& c : cases) {
    ExpectParse(c.arguments, c.problem,
                [](const StampArguments& parsed) { EXPECT_TRUE(parsed.date || parsed.between); });
  }
}

TEST(ReadArgumentDate, TheDayItsFindingsOrWhyThereIsNone) {
  const CivilDate today{2026, 12, 18};
  const ArgumentDate read = ReadArgumentDate("--date", Utf8(u8"平成32年4月1日(月)"), today);
  EXPECT_EQ(read.date, (CivilDate{2020, 4, 1}));
  EXPECT_EQ(read.findings.size(), 2u);
  EXPECT_EQ(ReadArgumentDate("--date", "3/15", today).date, (CivilDate{2026, 3, 15}));
  EXPECT_TRUE(ReadArgumentDate("--date", "3/15", today).findings.empty());
  for (const char8_t* text : {u8"なし", u8"2026/2/30", u8"😀"}) {
    try {
      ReadArgumentDate("--between", Utf8(text), today);
      ADD_FAILURE() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_EQ(error.problem(), Problem::kBadDate);
      EXPECT_TRUE(error.detail().starts_with("--between \"" + std::string(Utf8(text)) + "\": "))
          << error.detail();
    }
  }
  EXPECT_EQ(BetweenLine(DayDistance{-7, -4}), "-7\t-4\n");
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
        kBadYear, kHolidaysWithStamps, kBadDigits, kBadFiscalStart, kStyleWithMenu, kBadDate,
        kBetweenWithStamps}) {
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
                               "--digits", "--gannen", "--fiscal-year", "--fiscal-start", "--date",
                               "--between", "--version", "--help", "-h", "/?", "--"}) {
      EXPECT_NE(usage.find(option), std::string_view::npos) << option;
    }
  }
}

struct StyleArgumentsCase {
  std::vector<std::string_view> arguments;
  // What comes out: the options for the patterns, or the problem it is refused with.
  const char* digits;
  bool gannen;
  bool fiscalYear;
  std::optional<int> fiscalYearStart;
  std::optional<Problem> problem;
};

TEST(StampArguments, StyleOptions) {
  using enum Problem;
  const StyleArgumentsCase cases[] = {
      {{"--digits", "full", "yyyy"}, "full", false, false, std::nullopt, std::nullopt},
      {{"--digits", " Daiji ", "yyyy"}, "Daiji", false, false, std::nullopt, std::nullopt},
      // Blanks alone are ASCII, so that a script may pass an unset variable through.
      {{"--digits", "", "yyyy"}, "", false, false, std::nullopt, std::nullopt},
      {{"--gannen", "--fiscal-year", "ge"}, "", true, true, std::nullopt, std::nullopt},
      {{"--fiscal-start", "10", "--fiscal-year", "yyyy"}, "", false, true, 10, std::nullopt},
      {{"--fiscal-start", " 01", "yyyy"}, "", false, false, 1, std::nullopt},
      {{"--fiscal-start", " ", "yyyy"}, "", false, false, std::nullopt, std::nullopt},
      {{"--digits", "roman", "yyyy"}, "", false, false, std::nullopt, kBadDigits},
      {{"--digits", "０", "yyyy"}, "", false, false, std::nullopt, kBadDigits},
      {{"yyyy", "--digits"}, "", false, false, std::nullopt, kNeedsValue},
      {{"--fiscal-start", "0", "yyyy"}, "", false, false, std::nullopt, kBadFiscalStart},
      {{"--fiscal-start", "13", "yyyy"}, "", false, false, std::nullopt, kBadFiscalStart},
      {{"--fiscal-start", "x", "yyyy"}, "", false, false, std::nullopt, kBadFiscalStart},
      {{"--fiscal-start"}, "", false, false, std::nullopt, kNeedsValue},
      // With an option for the patterns, --ini lends them its [Holidays] and [Calendar].
      {{"--ini", "a.ini", "--fiscal-year", "yyyy"}, "", false, true, std::nullopt, std::nullopt},
      {{"--ini", "a.ini", "--digits", "kanji", "yyyy"},
       "kanji",
       false,
       false,
       std::nullopt,
       std::nullopt},
      {{"--ini", "a.ini", "--fiscal-start", "1", "yyyy"}, "", false, false, 1, std::nullopt},
      // Alone, --ini renders its items with their own options; only the fiscal start is the
      // command line's.
      {{"--ini", "a.ini", "--fiscal-start", "1"}, "", false, false, 1, std::nullopt},
      {{"--ini", "a.ini", "--digits", "full"}, "", false, false, std::nullopt, kStyleWithMenu},
      {{"--ini", "a.ini", "--gannen"}, "", false, false, std::nullopt, kStyleWithMenu},
      {{"--ini", "a.ini", "--fiscal-year"}, "", false, false, std::nullopt, kStyleWithMenu},
      {{"--digits", "full"}, "", false, false, std::nullopt, kNothingToRender},
      {{"--holidays", "2026", "--gannen"}, "", false, false, std::nullopt, kHolidaysWithStamps},
      {{"--holidays", "2026", "--fiscal-start", "4"},
       "",
       false,
       false,
       std::nullopt,
       kHolidaysWithStamps},
  };
  for (const StyleArgumentsCase& c : cases) {
    ExpectParse(c.arguments, c.problem, [&](const StampArguments& parsed) {
      EXPECT_EQ(parsed.digits, c.digits);
      EXPECT_EQ(parsed.gannen, c.gannen);
      EXPECT_EQ(parsed.fiscalYear, c.fiscalYear);
      EXPECT_EQ(parsed.fiscalYearStart, c.fiscalYearStart);
    });
  }
}

TEST(StampArguments, TheStyleRefusalsNameTheValueOrTheOption) {
  const std::pair<std::vector<std::string_view>, const char*> cases[] = {
      {{"--digits", "roman", "yyyy"}, "--digits wants full, kanji or daiji: roman"},
      {{"--fiscal-start", "13", "yyyy"},
       "--fiscal-start wants the month fiscal years start in, 1 to 12: 13"},
      {{"--ini", "a.ini", "--gannen"},
       "--ini renders each item with its own Digits, Gannen and FiscalYear; give --gannen with "
       "PATTERNs"},
  };
  for (const auto& [arguments, message] : cases) {
    SCOPED_TRACE(message);
    try {
      ParseStampArguments(arguments);
      FAIL() << "accepted";
    } catch (const UsageError& error) {
      EXPECT_STREQ(error.what(), message);
    }
  }
}

// The patterns of the command line carry its options as a file's item carries its keys.
TEST(PatternItems, EachPatternWithTheCommandLinesOptions) {
  StampArguments arguments;
  arguments.patterns = {"yyyy", std::string(Utf8(u8"gge\"年\""))};
  arguments.offset = "+1d";
  arguments.digits = "kanji";
  arguments.gannen = true;
  arguments.fiscalYear = true;
  const std::vector<ItemToRender> items = PatternItems(arguments);
  ASSERT_EQ(items.size(), 2u);
  EXPECT_EQ(items[0].item, (StampItem{"yyyy", "+1d", "kanji", true, true}));
  EXPECT_EQ(items[1].item, (StampItem{"gge\"年\"", "+1d", "kanji", true, true}));
  EXPECT_EQ(items[0].section, "");

  arguments.patterns = {std::string(Utf8(u8"😀"))};
  EXPECT_THROW(PatternItems(arguments), UsageError);
}

TEST(FiscalYearStartFor, TheCommandLineThenTheFileThenApril) {
  struct Case {
    const char* name;
    std::optional<int> given;
    std::optional<CalendarSettings> file;
    int want;
  };
  const Case cases[] = {
      {"neither", std::nullopt, std::nullopt, 4},
      {"the file's", std::nullopt, CalendarSettings{"10"}, 10},
      {"a file without the key", std::nullopt, CalendarSettings{}, 4},
      {"a bad value of the file counts as April", std::nullopt, CalendarSettings{"13"}, 4},
      {"the command line's wins", 1, CalendarSettings{"10"}, 1},
      {"the command line's alone", 7, std::nullopt, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    StampArguments arguments;
    arguments.fiscalYearStart = c.given;
    EXPECT_EQ(FiscalYearStartFor(arguments, c.file), c.want);
  }
}

// A settings file in memory, as the profile functions answer for it.
class MemoryStore : public ProfileStore {
 public:
  std::string ReadString(const std::filesystem::path&, std::string_view section,
                         std::string_view key, std::string_view fallback) override {
    const auto found = values.find(std::string(section) + "/" + std::string(key));
    return found == values.end() ? std::string(fallback) : found->second;
  }
  ProfileWrite WriteStrings(const std::filesystem::path&, std::span<const ProfileChange>) override {
    return ProfileWrite::kRefused;
  }
  std::map<std::string, std::string> values;
};

// --ini alone renders each item with its own keys: the pattern each item is rendered from has
// the style its Digits, Gannen and FiscalYear make, with the fiscal year's start of the run.
TEST(StampMenuItems, EachItemIsRenderedInItsOwnStyle) {
  MemoryStore store;
  store.values = {
      {"Main/Main", "yyyy"},     {"Main/Digits", "daiji"}, {"Main/Gannen", "1"},
      {"Main/SMenuNum", "3"},    {"Menu1/Name", "ge"},     {"Menu1/FiscalYear", "1"},
      {"Menu2/Digits", "roman"}, {"Menu3/Digits", "full"}, {"Calendar/FiscalYearStart", "10"}};
  const std::vector<ItemToRender> items = StampMenuItems(SettingsFile(store, "koyomaru.ini"));
  ASSERT_EQ(items.size(), 4u);
  const StampStyle want[] = {
      {DigitStyle::kDaiji, true, false, 10},
      {DigitStyle::kAscii, false, true, 10},
      {DigitStyle::kAscii, false, false, 10},
      {DigitStyle::kFullWidth, false, false, 10},
  };
  SystemLocale system;
  for (std::size_t i = 0; i < items.size(); ++i) {
    SCOPED_TRACE(items[i].section);
    StampPattern pattern;
    SetItemPattern(pattern, items[i].item, 10, system);
    EXPECT_EQ(pattern.Style(), want[i]);
  }
  EXPECT_EQ(items[2].section, "Menu2");
  EXPECT_EQ(items[2].item.digits, "roman") << "kept as written, for --check to name it";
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
    return HolidayCalendar(HolidayFile(), ParseOwnClosedDays("12/29-1/3 年末年始").days);
  }
  RenderedStamps Render(const std::vector<ItemToRender>& items, Moment now,
                        const HolidayCalendar& calendar, bool check) {
    return RenderStamps(items, now, calendar, kDefaultFiscalYearStart,
                        FormatContext{settings_, japanese_, calendar_}, check);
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

// An unknown Digits is told under the item's stamp with its section and value, beside the
// pattern's own traps, and renders ASCII digits; one of the known names, in any case, is no
// finding. The stamps are in each item's style: kanji, and the fiscal year of March.
TEST_F(StampDays, CheckTellsADigitsThatNamesNoStyle) {
  const RenderedStamps rendered =
      Render({{{"yyyy", "", "Kanji"}, "Main"}, {{"yyyy年", "", "roman", true, true}, "Menu1"}},
             At(2026, 3, 4), HolidayCalendar(), true);
  EXPECT_TRUE(rendered.found);
  EXPECT_EQ(rendered.text,
            "二〇二六\n"
            "2025\n"
            "  [Menu1] Digits=roman: 数字の書き方は full、kanji、daiji のどれかです"
            "（半角数字で出します）\n"
            "  5バイト目: 「年」は引用符で囲まないと表示されません\n"
            "  修正案: yyyy\"年\"\n");
  EXPECT_FALSE(
      Render({{{"yyyy", "", " daiji "}, "Main"}}, At(2026, 3, 4), HolidayCalendar(), true).found);
}

TEST(CalendarSettingsFindings, AFiscalYearStartThatNamesNoMonth) {
  EXPECT_TRUE(CalendarSettingsFindings({""}).empty());
  EXPECT_TRUE(CalendarSettingsFindings({" 10 "}).empty());
  for (const char* bad : {"0", "13", "x"}) {
    SCOPED_TRACE(bad);
    EXPECT_EQ(
        CalendarSettingsFindings({bad}),
        std::vector<std::string>{"FiscalYearStart=" + std::string(bad) +
                                 ": 年度の始まる月は 1 から 12 までの数です（4月として扱います）"});
  }
}

TEST(SectionReport, TheSectionThenEachFindingIndented) {
  EXPECT_EQ(SectionReport("Holidays", {}), "");
  const std::vector<std::string> findings = {"祝日ファイル x.csv が見つかりません", "two"};
  EXPECT_EQ(SectionReport("Holidays", findings),
            "[Holidays]\n  祝日ファイル x.csv が見つかりません\n  two\n");
  EXPECT_EQ(SectionReport("Calendar", std::vector<std::string>{"x"}), "[Calendar]\n  x\n");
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
                                 ParseOwnClosedDays("12/29-1/3 年末年始,2026-08-14").days);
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
