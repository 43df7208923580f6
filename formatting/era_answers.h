#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/calendar_service.h"

namespace koyomaru {

// The calendar service's answers for the day a kept pattern last rendered. A stamp of the menu
// is rendered twice a second all day long, and the service answers each query anew with a
// string of its own; kept, the era tokens ask once a day, or again when the service's answers
// key changes (the thread's locale, for the locale's service). A failed query is not kept: it is
// asked again at the next token.
class EraAnswers {
 public:
  enum Picture : std::uint8_t { kEraName, kTwoDigitYear, kFullYear };

  // Forgets the kept answers unless they are the same service's for the same day and key.
  void Follow(CalendarService& service, std::int64_t dayNumber) {
    const std::optional<std::uint64_t> key = service.AnswersKey();
    if (&service != service_ || !key || key != key_ || dayNumber != dayNumber_) {
      Forget(service, key, dayNumber);
    }
  }

  // The kept answer, or nothing when it has yet to be asked for.
  const std::string* Kept(Picture picture) const {
    return kept_[picture] ? &answers_[picture] : nullptr;
  }

  // The answer for `date`, the date of the day followed; nothing when the query failed. Valid
  // until the next call for the same picture.
  std::optional<std::string_view> Answer(Picture picture, const CivilDate& date) {
    if (kept_[picture]) return answers_[picture];
    return Ask(picture, date);
  }

 private:
  void Forget(CalendarService& service, std::optional<std::uint64_t> key, std::int64_t dayNumber);
  std::optional<std::string_view> Ask(Picture picture, const CivilDate& date);

  CalendarService* service_ = nullptr;
  std::optional<std::uint64_t> key_;
  std::int64_t dayNumber_ = 0;
  std::array<std::string, 3> answers_;
  std::array<bool, 3> kept_ = {};
};

}  // namespace koyomaru
