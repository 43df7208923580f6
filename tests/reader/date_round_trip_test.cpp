// Every date the settings dialog's presets write, in every digit style, with and without 元年,
// reads back to its day.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/setup_presets.h"
#include "formatting/pattern_formatter.h"
#include "reader/date_reader.h"
#include "tests/formatting/formatter_fixture.h"
#include "tests/formatting/japanese_eras_fixture.h"

namespace koyomaru {
namespace {

// A Japanese system's format settings, as Windows gives them, with its Japanese calendar.
struct JapaneseStamps {
  FormatSettings settings;
  SystemLocale system = testing::Formatter::JapaneseSystem();
  testing::JapaneseEras eras;

  // Both lists begin with Sunday, so an index that counts from Sunday finds its name; a list begun
  // on Monday would write weekdays that the reader reports as wrong.
  JapaneseStamps() {
    settings.shortDayNames = {"日", "月", "火", "水", "木", "金", "土"};
    settings.longDayNames = {"日曜日", "月曜日", "火曜日", "水曜日", "木曜日", "金曜日", "土曜日"};
  }

  // The time of day is fixed at 9:05:03, so a preset that also writes the time puts one-digit
  // parts into the stamp. The context is built anew for each stamp from the members, which stay
  // the same throughout.
  std::string Render(std::string_view pattern, const CivilDate& date, const StampStyle& style) {
    const Moment moment = EncodeMoment(ClockReading{date, TimeOfDay{9, 5, 3, 0}});
    return RenderPattern(pattern, moment, FormatContext{settings, system, eras}, style);
  }
};

// Tells by the letter d alone, which is enough for the presets: one without a day, such as a time,
// has nothing to read back.
bool WritesADate(std::string_view pattern) { return pattern.find('d') != std::string_view::npos; }

// Read back in the window 1950-2049.
bool WritesATwoDigitYear(std::string_view pattern) { return pattern.starts_with("yy/"); }

TEST(DateRoundTrip, EveryPresetInEveryStyleReadsBackToItsDay) {
  // Chosen for the places where a reading can slip: both sides of the changes of era in 2019 and
  // 1989, the first day of 昭和, a leap day, tens in month and day for the kanji styles, and the two
  // ends of the two-digit window, 1950 and 2049.
  const CivilDate days[] = {{2026, 3, 15},  {2019, 5, 1},  {2019, 4, 30},  {1989, 1, 7},
                            {1989, 1, 8},   {2024, 2, 29}, {2026, 12, 31}, {2000, 10, 10},
                            {2049, 11, 23}, {1950, 1, 1},  {1926, 12, 25}, {2031, 7, 20}};
  JapaneseStamps stamps;
  int read = 0;
  for (const std::string_view pattern : kSetupPresets) {
    if (!WritesADate(pattern)) continue;
    for (const DigitStyle digits :
         {DigitStyle::kAscii, DigitStyle::kFullWidth, DigitStyle::kKanji, DigitStyle::kDaiji}) {
      for (const bool gannen : {false, true}) {
        for (const CivilDate& day : days) {
          // Two digits lose the century: 1926 is written as 26 and would read back as 2026.
          if (WritesATwoDigitYear(pattern) && (day.year < 1950 || day.year > 2049)) continue;
          const std::string stamp =
              stamps.Render(pattern, day, {.digits = digits, .gannen = gannen});
          SCOPED_TRACE(std::string(pattern) + " -> " + stamp);
          const DateReading reading = ReadDate(stamp, CivilDate{2026, 12, 18});
          ASSERT_TRUE(reading.date) << DateProblemText(reading, stamp);
          EXPECT_EQ(*reading.date, day);
          EXPECT_FALSE(reading.outsideEra);
          EXPECT_FALSE(reading.writtenWeekday);
          // The reading must take in the whole stamp, weekday brackets included; a rest left over
          // would mean that part of what the preset writes was not understood.
          EXPECT_EQ(reading.end, stamp.size());
          ++read;
        }
      }
    }
  }
  // Guards against an empty run: if no preset passed the filter, the loops would check nothing and
  // the test would still succeed.
  EXPECT_GT(read, 0);
}

}  // namespace
}  // namespace koyomaru
