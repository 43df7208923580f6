/*
 * Shared ground for the locale tests: a scripted source, the settings and system values that a
 * load fills from it, and a render step that uses both. A test first gives the source its answers,
 * then calls Load, then inspects the fields or renders a pattern. Free helpers build a moment and
 * compare settings with the defaults.
 */
#pragma once

#include <string>
#include <string_view>

#include <gtest/gtest.h>

#include "base/system_locale.h"
#include "calendar/moment.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "formatting/locale/locale_load.h"
#include "formatting/pattern_formatter.h"
#include "tests/locale/fake_locale_source.h"

namespace koyomaru::testing {

// A locale load from a fake source, and renderings with what it loaded.
class LocaleLoadTest : public ::testing::Test {
 protected:
  FakeLocaleSource source;
  FormatSettings settings;
  SystemLocale system;
  // Used by Render only; tests that need eras build a LocaleCalendarService on source instead.
  FailingCalendarService noCalendar;

  // A Japanese system: thread locale 0x411, double-byte support, code page 932.
  void MakeJapanese() {
    // Both ids are set, so going back to the user default keeps Japanese until a test changes
    // userDefault.
    source.threadLocale = source.userDefault = kJapaneseLocale;
    source.doubleByte = true;
    source.leadBytes = Cp932LeadByteField();
  }

  void Load() { LoadLocale(source, settings, system); }

  std::string Render(std::string_view pattern, Moment moment) {
    return RenderPattern(pattern, moment, FormatContext{settings, system, noCalendar});
  }
};

// Midnight unless a time is given; the part below the second is always 0.
inline Moment At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0) {
  return EncodeMoment(
      ClockReading{CivilDate{year, month, day}, TimeOfDay{hour, minute, second, 0}});
}

// Every field against the built-in defaults.
inline void ExpectBuiltInDefaults(const FormatSettings& settings) {
  // A freshly built object supplies the expected values, so they are not repeated here.
  const FormatSettings defaults;
  EXPECT_EQ(settings.dateSeparator, defaults.dateSeparator);
  EXPECT_EQ(settings.timeSeparator, defaults.timeSeparator);
  EXPECT_EQ(settings.shortDatePattern, defaults.shortDatePattern);
  EXPECT_EQ(settings.longDatePattern, defaults.longDatePattern);
  EXPECT_EQ(settings.timeAmString, defaults.timeAmString);
  EXPECT_EQ(settings.timePmString, defaults.timePmString);
  EXPECT_EQ(settings.shortTimePattern, defaults.shortTimePattern);
  EXPECT_EQ(settings.longTimePattern, defaults.longTimePattern);
  EXPECT_EQ(settings.shortMonthNames, defaults.shortMonthNames);
  EXPECT_EQ(settings.longMonthNames, defaults.longMonthNames);
  EXPECT_EQ(settings.shortDayNames, defaults.shortDayNames);
  EXPECT_EQ(settings.longDayNames, defaults.longDayNames);
}

}  // namespace koyomaru::testing
