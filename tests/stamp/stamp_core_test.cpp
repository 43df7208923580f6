#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/system_locale.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "stamp/stamp_arguments.h"
#include "stamp/stamp_check.h"
#include "stamp/stamp_messages.h"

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
        kUnknownLocale, kIniMissing, kIniUnreadable, kOutputLost}) {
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
    for (const char* option :
         {"--check", "--at", "--locale", "--ini", "--version", "--help", "-h", "/?", "--"}) {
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

}  // namespace
}  // namespace koyomaru::stamp
