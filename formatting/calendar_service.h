#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/moment.h"

namespace koyomaru {

// Answers the era tokens from the locale's alternative calendar. The picture is "gg" for the
// era name, "yy" for the two-digit year within the era and "yyyy" for its full form. An empty
// optional is a failed query; the era token then adds nothing.
class CalendarService {
 public:
  virtual ~CalendarService() = default;
  virtual std::optional<std::string> Query(const CivilDate& date, std::string_view picture) = 0;

  // The answers for a day stay the same for as long as this gives the same value, so a kept
  // pattern may keep them until the day or this value changes. Nothing (the default) when no
  // answer may be kept: every era token then asks anew.
  virtual std::optional<std::uint64_t> AnswersKey() { return std::nullopt; }
};

// Stands in wherever no locale supplies an alternative calendar.
class FailingCalendarService final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate&, std::string_view) override {
    return std::nullopt;
  }
};

}  // namespace koyomaru
