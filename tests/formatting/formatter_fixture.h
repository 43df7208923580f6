#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/system_locale.h"
#include "calendar/moment.h"
#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::testing {

// Answers the era queries with fixed texts and remembers what it was asked.
class FakeCalendarService final : public CalendarService {
 public:
  std::string eraName = "平成";
  std::string twoDigitYear = "10";
  std::string fullYear = "10";
  bool fails = false;

  struct Call {
    CivilDate date;
    std::string picture;
  };
  std::vector<Call> calls;

  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    calls.push_back(Call{date, std::string(picture)});
    if (fails) return std::nullopt;
    if (picture == "gg") return eraName;
    if (picture == "yy") return twoDigitYear;
    if (picture == "yyyy") return fullYear;
    return std::nullopt;
  }
};

// Built-in format settings on a Japanese system: code page 932 lead bytes, language 17.
struct Formatter {
  FormatSettings settings;
  SystemLocale system = JapaneseSystem();
  FakeCalendarService calendar;

  static SystemLocale JapaneseSystem() {
    SystemLocale japanese;
    japanese.leadBytes = Cp932LeadBytes();
    japanese.primaryLanguage = kLangJapanese;
    japanese.doubleByte = true;
    return japanese;
  }

  std::string Render(std::string_view pattern, Moment moment) {
    return RenderPattern(pattern, moment, FormatContext{settings, system, calendar});
  }
};

// Wednesday 15 July 1998 at the given time of day.
inline Moment July15(int hour, int minute, int second, int millisecond = 0) {
  return EncodeMoment(
      ClockReading{CivilDate{1998, 7, 15}, TimeOfDay{hour, minute, second, millisecond}});
}

}  // namespace koyomaru::testing
