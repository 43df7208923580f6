#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <tuple>

#include "formatting/calendar_service.h"

namespace koyomaru::testing {

// The Japanese eras from 大正 on, answered as Windows' Japanese calendar does: "yy" two digits,
// "yyyy" the year unpadded. Wine answers the Western era for every date, so the era changes
// are proven against this.
class JapaneseEras final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    struct Era {
      CivilDate first;
      const char* name;
    };
    static constexpr Era kEras[] = {{{2019, 5, 1}, "令和"},
                                    {{1989, 1, 8}, "平成"},
                                    {{1926, 12, 25}, "昭和"},
                                    {{1912, 7, 30}, "大正"}};
    for (const Era& era : kEras) {
      if (std::tie(date.year, date.month, date.day) <
          std::tie(era.first.year, era.first.month, era.first.day)) {
        continue;
      }
      const int year = date.year - era.first.year + 1;
      if (picture == "gg") return era.name;
      if (picture == "yy") return (year < 10 ? "0" : "") + std::to_string(year);
      if (picture == "yyyy") return std::to_string(year);
      return std::nullopt;
    }
    return std::nullopt;
  }
};

}  // namespace koyomaru::testing
