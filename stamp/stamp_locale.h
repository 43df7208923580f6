#pragma once

#include <memory>
#include <string_view>

#include "base/system_locale.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "formatting/locale/locale_source.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::stamp {

// What the stamps of one run are rendered with. Text is code page 932 throughout, so the lead
// bytes are always those of code page 932.
struct StampLocale {
  FormatSettings settings;
  SystemLocale system;
  // What the settings were loaded from and the era calendar asks; none for the built-in
  // defaults. Declared before the calendar, which refers to it.
  std::unique_ptr<LocaleSource> source;
  std::unique_ptr<CalendarService> calendar = std::make_unique<FailingCalendarService>();

  FormatContext Context() {
    return FormatContext{.settings = settings, .system = system, .calendar = *calendar};
  }
};

// The locale called `name`; an empty name is the system's. "none" is the built-in defaults
// without an era calendar. Null for a name that no source knows.
std::unique_ptr<StampLocale> LoadStampLocale(std::string_view name);

// Every other name, from the platform's locale source: ICU's locales (an empty name is the one
// that LC_ALL, LC_TIME or LANG chooses), or on Windows the system's own locale only.
std::unique_ptr<StampLocale> LoadPlatformStampLocale(std::string_view name);

}  // namespace koyomaru::stamp
