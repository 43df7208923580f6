/*
 * Checks LoadLocale against a scripted source, one step at a time: language and lead bytes, month
 * and day names, then separators, date pictures and time patterns. Most tests set answers, load,
 * and compare fields or a rendered stamp; some also read the calls recorded by the source to check
 * buffer sizes and which queries were made. The parameterized suites take their rows from the
 * tables that follow them. Throughout, a failed query must end in a built-in default.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "tests/locale/locale_fixture.h"

namespace koyomaru::testing {
namespace {

TEST_F(LocaleLoadTest, AllQueriesFailingLeaveEveryFieldAtItsBuiltInDefault) {
  // The language part of locale 0 is 0, which keeps English: primary language 9, sublanguage 1.
  source.threadLocale = 0;
  // Every field starts with a value other than its default, so a field that the load merely
  // skipped would fail the comparison.
  settings.dateSeparator = '-';
  settings.timeSeparator = '.';
  settings.shortDatePattern = settings.longDatePattern = "x";
  settings.timeAmString = settings.timePmString = "x";
  settings.shortTimePattern = settings.longTimePattern = "x";
  settings.shortMonthNames.fill("x");
  settings.longMonthNames.fill("x");
  settings.shortDayNames.fill("x");
  settings.longDayNames.fill("x");
  system.primaryLanguage = 17;
  // A leftover bit shows whether the load clears the set even when it has no lead bytes to add.
  system.leadBytes.set(0x81);

  Load();

  ExpectBuiltInDefaults(settings);
  EXPECT_EQ(system.primaryLanguage, 9);
  EXPECT_EQ(system.subLanguage, 1);
  EXPECT_FALSE(system.doubleByte);
  EXPECT_TRUE(system.leadBytes.none());
}

// One system setup and the expected result. An absent field makes the code page query fail, and
// both ends of a lead range are included.
struct SystemCase {
  const char* name;
  LocaleId locale;
  bool doubleByte;
  std::optional<LeadByteField> field;
  int primaryLanguage;
  int subLanguage;
  std::vector<std::pair<int, int>> leadRanges;
};

class SystemLocaleStepTest : public LocaleLoadTest,
                             public ::testing::WithParamInterface<SystemCase> {};

TEST_P(SystemLocaleStepTest, LanguageAndLeadBytes) {
  const SystemCase& c = GetParam();
  source.threadLocale = c.locale;
  source.doubleByte = c.doubleByte;
  source.leadBytes = c.field;

  Load();

  EXPECT_EQ(system.primaryLanguage, c.primaryLanguage);
  EXPECT_EQ(system.subLanguage, c.subLanguage);
  EXPECT_EQ(system.doubleByte, c.doubleByte);
  // Comparing whole sets also catches bytes that were added outside the expected ranges.
  std::bitset<256> want;
  for (const auto& [first, last] : c.leadRanges) {
    for (int byte = first; byte <= last; ++byte) want.set(byte);
  }
  EXPECT_EQ(system.leadBytes, want);
  if (!c.doubleByte) {
    EXPECT_EQ(source.leadByteCalls, 0) << "the code page is asked only with DBCS";
  }
}

// The low 10 bits of a locale id are the primary language and the next 6 the sublanguage: 0x0804
// gives 4 and 2, 0x0411 gives 17 and 1. In 0x10000 the low 16 bits are 0, so English stays. Lead
// bytes are read as first and last pairs; bytes left out of an initializer are 0, and a zero pair
// ends the walk. The pair 0x90, 0x80 is an empty range, yet the pair after it still counts. Six
// full pairs need no zero pair at the end.
const SystemCase kSystemCases[] = {
    {"JapaneseCodePage932",
     0x0411,
     true,
     Cp932LeadByteField(),
     17,
     1,
     {{0x81, 0x9F}, {0xE0, 0xFC}}},
    {"LanguageZeroKeepsEnglish", 0x0000, false, std::nullopt, 9, 1, {}},
    {"SortIdWithoutLanguageKeepsEnglish", 0x10000, false, std::nullopt, 9, 1, {}},
    {"TraditionalChinese", 0x0404, true, LeadByteField{0x81, 0xFE}, 4, 1, {{0x81, 0xFE}}},
    {"SimplifiedChinese", 0x0804, true, LeadByteField{0x81, 0xFE}, 4, 2, {{0x81, 0xFE}}},
    {"NoDoubleByteSupportLeavesTheSetEmpty", 0x0411, false, Cp932LeadByteField(), 17, 1, {}},
    {"CodePageQueryFailing", 0x0411, true, std::nullopt, 17, 1, {}},
    {"ReversedPairAddsNothing",
     0x0411,
     true,
     LeadByteField{0x90, 0x80, 0xE0, 0xE1},
     17,
     1,
     {{0xE0, 0xE1}}},
    {"ZeroPairEndsTheWalk",
     0x0411,
     true,
     LeadByteField{0x81, 0x82, 0, 0, 0xE0, 0xE1},
     17,
     1,
     {{0x81, 0x82}}},
    {"SixPairsWithoutEnd",
     0x0411,
     true,
     LeadByteField{0x81, 0x81, 0x83, 0x83, 0x85, 0x85, 0x87, 0x87, 0x89, 0x89, 0x8B, 0x8C},
     17,
     1,
     {{0x81, 0x81}, {0x83, 0x83}, {0x85, 0x85}, {0x87, 0x87}, {0x89, 0x89}, {0x8B, 0x8C}}},
};
// The first field of each row becomes part of the test name, so it must be unique and hold no
// spaces or punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, SystemLocaleStepTest, ::testing::ValuesIn(kSystemCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The names of a Japanese locale: months 1月..12月, days from Monday: 月曜日..日曜日.
void AnswerJapaneseNames(FakeLocaleSource& source) {
  for (int i = 0; i < 12; ++i) {
    // The name queries are numbered consecutively, so the month is simply added to the first one.
    source.Answer(kLocaleSMonthName1 + i, std::to_string(i + 1) + "月");
    source.Answer(kLocaleSAbbrevMonthName1 + i, std::to_string(i + 1) + "月");
  }
  const char* days[] = {"月", "火", "水", "木", "金", "土", "日"};
  // Here j = 0 is Monday and j = 6 is Sunday, the order in which the locale numbers its days.
  for (int j = 0; j < 7; ++j) {
    source.Answer(kLocaleSDayName1 + j, std::string(days[j]) + "曜日");
    source.Answer(kLocaleSAbbrevDayName1 + j, days[j]);
  }
}

TEST_F(LocaleLoadTest, NamesComeFromTheLocaleWhoseWeekBeginsOnMonday) {
  MakeJapanese();
  AnswerJapaneseNames(source);

  Load();

  // The settings start the week on Sunday, so the locale's seventh day lands at index 0 and its
  // first, Monday, at index 1.
  EXPECT_EQ(settings.longDayNames[0], "日曜日");
  EXPECT_EQ(settings.longDayNames[1], "月曜日");
  EXPECT_EQ(settings.longDayNames[6], "土曜日");
  EXPECT_EQ(settings.shortDayNames[0], "日");
  EXPECT_EQ(settings.shortDayNames[3], "水");
  EXPECT_EQ(settings.longMonthNames[0], "1月");
  EXPECT_EQ(settings.shortMonthNames[11], "12月");
  // 1998-07-15 is a Wednesday; aaa and ddd both print the short day name, aaaa the long one.
  EXPECT_EQ(Render("mmm mmmm aaa aaaa ddd", At(1998, 7, 15)), "7月 7月 水 水曜日 水");
  // Day and month names, long and short, form one run of 38 query types. Each must be asked
  // exactly once, with room for 256 bytes.
  for (LocaleInfoType type = kLocaleSDayName1; type < kLocaleSAbbrevMonthName1 + 12; ++type) {
    EXPECT_EQ(source.RoomsFor(type), std::vector<std::size_t>{256}) << "LCTYPE " << type;
  }
}

TEST_F(LocaleLoadTest, AMissingOrEmptyNameTakesTheBuiltInNameOfTheSameMonthOrDay) {
  struct Case {
    LocaleInfoType type;
    bool answeredEmpty;  // otherwise the query fails
    // A plain function pointer is enough because the lambdas in the table capture nothing.
    const std::string& (*field)(const FormatSettings&);
    const char* want;
  };
  // The fallback must follow the shift of the week: day query 6 is Sunday and falls back to index
  // 0, while day query 0 is Monday and falls back to index 1.
  const Case cases[] = {
      {kLocaleSAbbrevMonthName1 + 2, true,
       [](const FormatSettings& s) -> const std::string& { return s.shortMonthNames[2]; }, "Mar"},
      {kLocaleSMonthName1 + 11, false,
       [](const FormatSettings& s) -> const std::string& { return s.longMonthNames[11]; },
       "December"},
      {kLocaleSAbbrevDayName1 + 6, true,
       [](const FormatSettings& s) -> const std::string& { return s.shortDayNames[0]; }, "Sun"},
      {kLocaleSDayName1, false,
       [](const FormatSettings& s) -> const std::string& { return s.longDayNames[1]; }, "Monday"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // A fresh source for each row keeps one missing name from carrying over into the next.
    FakeLocaleSource names;
    AnswerJapaneseNames(names);
    if (c.answeredEmpty) {
      names.Answer(c.type, "");
    } else {
      // With its entry gone the query fails, which is a different path from an answer that is
      // present but empty.
      names.answers[names.threadLocale].erase(c.type);
    }
    FormatSettings loaded;
    SystemLocale loadedSystem;
    LoadLocale(names, loaded, loadedSystem);
    EXPECT_EQ(c.field(loaded), c.want);
    EXPECT_EQ(loaded.shortMonthNames[1], "2月") << "the other names still come from the locale";
  }
}

TEST_F(LocaleLoadTest, JapaneseAnswersFillThePatternsAndTheirRenderings) {
  MakeJapanese();
  source.Answer(kLocaleSDate, "/");
  source.Answer(kLocaleSTime, ":");
  source.Answer(kLocaleSShortDate, "yyyy/MM/dd");
  // The quotes mark literal text in the picture and do not appear in the stamp.
  source.Answer(kLocaleSLongDate, "yyyy'年'M'月'd'日'");
  source.Answer(kLocaleS1159, "午前");
  source.Answer(kLocaleS2359, "午後");
  // Clock 1 means 24 hours and leading zero 0 means a single h, which together give h:mm without a
  // marker.
  source.Answer(kLocaleITime, "1");
  source.Answer(kLocaleITLZero, "0");
  source.Answer(kLocaleICalendarType, "1");

  Load();

  EXPECT_EQ(settings.shortTimePattern, "h:mm");
  EXPECT_EQ(settings.longTimePattern, "h:mm:ss");
  EXPECT_EQ(Render("c", At(1998, 7, 15, 9, 5, 3)), "1998/07/15 9:05:03");
  EXPECT_EQ(Render("dddddd tt", At(1998, 7, 15, 21, 5, 3)), "1998年7月15日 21:05:03");
  // AMPM in the pattern itself switches h to the 12-hour clock, so 21 prints as 9 even though the
  // locale uses 24 hours.
  EXPECT_EQ(Render("h:nn AMPM", At(1998, 7, 15, 21, 5, 3)), "9:05 午後");
}

TEST_F(LocaleLoadTest, SeparatorsAreOneCharacterQueriesAndTheRestTextQueries) {
  Load();

  for (LocaleInfoType type : {kLocaleSDate, kLocaleSTime}) {
    // Two bytes hold one character and its NUL, so a longer separator cannot be answered.
    EXPECT_EQ(source.RoomsFor(type), std::vector<std::size_t>{2}) << "LCTYPE " << type;
  }
  for (LocaleInfoType type : {kLocaleSShortDate, kLocaleSLongDate, kLocaleS1159, kLocaleS2359,
                              kLocaleITLZero, kLocaleITime}) {
    EXPECT_EQ(source.RoomsFor(type), std::vector<std::size_t>{256}) << "LCTYPE " << type;
  }
  // The type is asked twice, once for the short and once for the long date picture.
  EXPECT_EQ(source.RoomsFor(kLocaleICalendarType), (std::vector<std::size_t>{256, 256}))
      << "each date picture asks the calendar type";
  for (const auto& call : source.infoCalls) EXPECT_EQ(call.locale, source.threadLocale);
}

TEST_F(LocaleLoadTest, AnEmptySeparatorKeepsTheDefaultInsteadOfANulByte) {
  source.Answer(kLocaleSDate, "");
  source.Answer(kLocaleSTime, "");

  Load();

  EXPECT_EQ(settings.dateSeparator, '/');
  EXPECT_EQ(settings.timeSeparator, ':');
}

TEST_F(LocaleLoadTest, ATextAnswerFitsOnlyWithItsNulInTheRoom) {
  // 255 characters and the NUL fill the 256 bytes exactly; 256 characters would need 257, so that
  // query fails and the default pm stays.
  source.Answer(kLocaleS1159, std::string(255, 'a'));
  source.Answer(kLocaleS2359, std::string(256, 'p'));

  Load();

  EXPECT_EQ(settings.timeAmString, std::string(255, 'a'));
  EXPECT_EQ(settings.timePmString, "pm");
}

// The answers to the three number queries, the two patterns expected from them, and whether the
// marker position is asked at all.
struct TimeCase {
  const char* name;
  const char* leadingZero;  // nullptr: the query fails
  const char* clock;
  const char* place;
  const char* shortTime;
  const char* longTime;
  bool placeAsked;
};

class TimePatternTest : public LocaleLoadTest, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(TimePatternTest, TimePatternsComeFromTheThreeNumbers) {
  const TimeCase& c = GetParam();
  if (c.leadingZero) source.Answer(kLocaleITLZero, c.leadingZero);
  if (c.clock) source.Answer(kLocaleITime, c.clock);
  if (c.place) source.Answer(kLocaleITimeMarkPosn, c.place);

  Load();

  EXPECT_EQ(settings.shortTimePattern, c.shortTime);
  EXPECT_EQ(settings.longTimePattern, c.longTime);
  // An empty list of rooms means the query was never made, as with a 24-hour clock, which has no
  // marker to place.
  EXPECT_EQ(!source.RoomsFor(kLocaleITimeMarkPosn).empty(), c.placeAsked);
}

// A clock of 0 means 12 hours and any other number 24; a position of 0 puts the marker after the
// time and any other number before it. Text is read as a whole number: 01 counts as 1, but 1x is
// no number and counts as 0, so that row gets the 12-hour h:mm AMPM and not h:mm.
const TimeCase kTimeCases[] = {
    {"LeadingZero24Hour", "1", "1", nullptr, "hh:mm", "hh:mm:ss", false},
    {"MarkerAfter", "0", "0", "0", "h:mm AMPM", "h:mm:ss AMPM", true},
    {"MarkerBefore", "0", "0", "1", "AMPM h:mm", "AMPM h:mm:ss", true},
    {"AnyOtherPlaceIsBefore", "1", "0", "2", "AMPM hh:mm", "AMPM hh:mm:ss", true},
    {"AnyOtherClockIs24Hour", "0", "2", "1", "h:mm", "h:mm:ss", false},
    {"LeadingZeroWrittenWithZeros", "01", "1", nullptr, "hh:mm", "hh:mm:ss", false},
    {"AllFailing", nullptr, nullptr, nullptr, "h:mm AMPM", "h:mm:ss AMPM", true},
    {"NotNumbersCountAsDefaults", "x", "1x", "", "h:mm AMPM", "h:mm:ss AMPM", true},
};
INSTANTIATE_TEST_SUITE_P(Cases, TimePatternTest, ::testing::ValuesIn(kTimeCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A single answer is given and every other query fails, so the stamp shows the effect of that one
// field.
struct RenderCase {
  const char* name;
  LocaleInfoType type;
  const char* answer;
  const char* pattern;
  int hour;
  const char* stamp;
};

class PatternStepRenderTest : public LocaleLoadTest,
                              public ::testing::WithParamInterface<RenderCase> {};

TEST_P(PatternStepRenderTest, RendersWithTheLoadedField) {
  const RenderCase& c = GetParam();
  source.threadLocale = kEnglishLocale;
  source.Answer(c.type, c.answer);

  Load();

  EXPECT_EQ(Render(c.pattern, At(1998, 7, 15, c.hour, 5, 3)), c.stamp);
}

// A slash or colon in a pattern prints the loaded separator. Two characters, or one double-byte
// character, do not fit the room for a separator, so the default slash stays. Unlike separators
// and names, an empty marker or date picture is accepted: the marker row keeps only the space
// before AMPM, and ddddd prints nothing between the brackets.
const RenderCase kRenderCases[] = {
    {"DateSeparatorDot", kLocaleSDate, ".", "yyyy/mm/dd", 9, "1998.07.15"},
    {"DateSeparatorOfTwoCharactersFails", kLocaleSDate, "-.", "yyyy/mm/dd", 9, "1998/07/15"},
    {"DoubleByteDateSeparatorFails", kLocaleSDate, "／", "yyyy/mm/dd", 9, "1998/07/15"},
    {"TimeSeparatorDot", kLocaleSTime, ".", "hh:nn:ss", 9, "09.05.03"},
    {"EmptyMorningMarkerAddsNothing", kLocaleS1159, "", "hh:nn AMPM", 9, "09:05 "},
    {"AfternoonMarker", kLocaleS2359, "P.M.", "hh:nn AMPM", 21, "09:05 P.M."},
    {"EmptyShortDatePicture", kLocaleSShortDate, "", "[ddddd]", 9, "[]"},
    {"LongDatePicture", kLocaleSLongDate, "dddd, MMMM d, yyyy", "dddddd", 9,
     "Wednesday, July 15, 1998"},
};
INSTANTIATE_TEST_SUITE_P(Cases, PatternStepRenderTest, ::testing::ValuesIn(kRenderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace koyomaru::testing
