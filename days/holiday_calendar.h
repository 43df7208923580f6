#pragma once

#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "days/holiday.h"
#include "days/holiday_file.h"
#include "days/own_closed_days.h"

namespace koyomaru {

// Which days are closed: Saturdays, Sundays, the public holidays (the holidays file's for the
// years it covers, the law's otherwise) and the user's own closed days.
//
// A year is worked out the first time one of its days is asked about and kept, so that walking
// business days costs a bit test a day. The keeping makes the const members unsafe to call
// from two threads at once; a calendar belongs to one thread. A change of settings makes a new
// calendar.
class HolidayCalendar {
 public:
  explicit HolidayCalendar(HolidayFile file = {}, OwnClosedDays own = {});
  ~HolidayCalendar();
  HolidayCalendar(HolidayCalendar&&) noexcept;
  HolidayCalendar& operator=(HolidayCalendar&&) noexcept;

  // Days outside 0001-01-01 to 9999-12-31 are never closed.
  bool IsClosed(std::int64_t day) const;
  // The public holiday's name, else the user's name for the day, else 土曜日 or 日曜日; empty
  // for a business day.
  std::string_view NameOf(std::int64_t day) const;
  // The public holidays and the user's own closed days of the year (1-9999), weekends left
  // out, in date order.
  const std::vector<Holiday>& HolidaysOf(int year) const;
  // Whether the year's public holidays can be trusted: the holidays file covers it, or the law
  // is known for it (1970-2099).
  bool IsCertain(int year) const;

 private:
  struct Year;
  const Year& YearOf(std::int64_t day) const;
  const Year& YearNumbered(int year) const;

  HolidayFile file_;
  OwnClosedDays own_;
  mutable std::vector<std::unique_ptr<const Year>> years_;  // by year - 1
  mutable const Year* lastUsed_ = nullptr;
};

}  // namespace koyomaru
