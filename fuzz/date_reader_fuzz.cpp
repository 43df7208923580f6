// Reads arbitrary bytes as a text holding a date. Every text gives a day or a reason, never
// both; the date-shaped text lies within the bytes read; a day is one a moment can hold; and
// that text alone reads as the whole did.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "calendar/day_bounds.h"
#include "reader/date_reader.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  const koyomaru::CivilDate today{2026, 12, 18};
  const koyomaru::DateReading reading = koyomaru::ReadDate(text, today);
  Require(reading.date.has_value() == (reading.problem == koyomaru::DateProblem::kNone));
  Require(!koyomaru::DateProblemText(reading, text).empty() == !reading.date);
  if (reading.problem == koyomaru::DateProblem::kNoDate) return 0;
  Require(reading.begin < reading.end && reading.end <= text.size());
  const std::string_view shaped = text.substr(reading.begin, reading.end - reading.begin);
  const koyomaru::DateReading again = koyomaru::ReadDate(shaped, today);
  Require(again.date == reading.date && again.problem == reading.problem);
  if (!reading.date) return 0;
  Require(koyomaru::IsWithinDayBounds(*reading.date));
  Require(koyomaru::DateFindingTexts(reading).size() ==
          (reading.outsideEra ? 1u : 0u) + (reading.writtenWeekday ? 1u : 0u));
  return 0;
}
