// Reads arbitrary bytes as a holidays file. A file is read or refused, never both; a refusal
// names a line of the file; a file read has each day once in date order, and a calendar made
// with it closes every one of its days under the file's name.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>
#include <vector>

#include "calendar/civil_days.h"
#include "days/holiday_calendar.h"
#include "days/holiday_file.h"

namespace {

void Require(bool holds) {
  if (!holds) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  const koyomaru::ParsedHolidayFile parsed = koyomaru::ParseHolidayFile(bytes);
  Require(parsed.file.has_value() == parsed.error.empty());
  if (!parsed.file) {
    const auto lines = static_cast<int>(std::count(bytes.begin(), bytes.end(), '\n')) + 1;
    Require(parsed.errorLine >= 1 && parsed.errorLine <= lines);
    return 0;
  }
  const std::vector<koyomaru::Holiday>& holidays = parsed.file->Holidays();
  for (std::size_t i = 1; i < holidays.size(); ++i) {
    Require(holidays[i - 1].day < holidays[i].day);
  }
  const koyomaru::HolidayCalendar calendar(*parsed.file);
  for (const koyomaru::Holiday& holiday : holidays) {
    Require(!holiday.name.empty());
    Require(calendar.IsClosed(holiday.day));
    Require(calendar.NameOf(holiday.day) == holiday.name);
    Require(calendar.IsCertain(koyomaru::CivilDateOf(holiday.day).year));
  }
  return 0;
}
