/*
 * Empties and refills the kept answers, one slot for each picture.
 */
#include "formatting/era_answers.h"

#include <utility>

namespace koyomaru {

void EraAnswers::Forget(CalendarService& service, std::optional<std::uint64_t> key,
                        std::int64_t dayNumber) {
  service_ = &service;
  key_ = key;
  dayNumber_ = dayNumber;
  kept_ = {};
}

std::optional<std::string_view> EraAnswers::Ask(Picture picture, const CivilDate& date) {
  constexpr std::string_view kPictures[] = {"gg", "yy", "yyyy"};
  std::string& answer = answers_[picture];
  std::optional<std::string> asked = service_->Query(date, kPictures[picture]);
  if (!asked) return std::nullopt;
  answer = std::move(*asked);
  // Without a key the answer is stored, since the caller gets a view of it, but not marked as
  // kept, so the next call queries again.
  kept_[picture] = key_.has_value();
  return answer;
}

}  // namespace koyomaru
