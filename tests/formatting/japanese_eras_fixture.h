#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "calendar/japanese_eras.h"
#include "formatting/calendar_service.h"

namespace koyomaru::testing {

// The Japanese eras of the calendar floor's table, answered as Windows' Japanese calendar does:
// "yy" two digits, "yyyy" the year unpadded. Wine answers the Western era for every date, so
// the era changes are proven against this.
class JapaneseEras final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    const JapaneseEra* era = EraOf(date, kJapaneseEras);
    if (era == nullptr) return std::nullopt;
    const int year = date.year - era->first.year + 1;
    if (picture == "gg") return std::string(era->name);
    if (picture == "yy") return (year < 10 ? "0" : "") + std::to_string(year);
    if (picture == "yyyy") return std::to_string(year);
    return std::nullopt;
  }
};

}  // namespace koyomaru::testing
