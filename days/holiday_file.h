#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "days/holiday.h"

namespace koyomaru {

// The public holidays as a published list says them, such as the Cabinet Office's
// syukujitsu.csv. For the years it lists a day of, it replaces the law's computed holidays, so
// a change of the law reaches the program as a new file.
class HolidayFile {
 public:
  HolidayFile() = default;
  // Holidays in date order, one for each day.
  explicit HolidayFile(std::vector<Holiday> holidays);

  bool Covers(int year) const;
  std::vector<Holiday> HolidaysOf(int year) const;
  const std::vector<Holiday>& Holidays() const { return holidays_; }

 private:
  std::vector<Holiday> holidays_;
  std::vector<int> years_;  // ascending, each once
};

struct ParsedHolidayFile {
  std::optional<HolidayFile> file;
  std::string error;  // a Japanese sentence naming the line, when there is no file
  int errorLine = 0;  // 1-based
};

// The file's bytes, Shift_JIS or UTF-8 (with or without a byte order mark): an optional header
// line, then one row `yyyy/m/d,名称` a line. Blank lines are passed over. Names come out as
// Shift_JIS. A file with a row that is no holiday is refused whole, so that a damaged file
// never silently loses the holidays of the years it covers.
ParsedHolidayFile ParseHolidayFile(std::string_view bytes);

}  // namespace koyomaru
