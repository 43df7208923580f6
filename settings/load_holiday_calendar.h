#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "days/holiday_calendar.h"
#include "settings/holiday_settings.h"

namespace koyomaru {

struct LoadedHolidayCalendar {
  HolidayCalendar calendar;
  // What could not be used, one Japanese sentence each: a holidays file that cannot be read or
  // is refused (with its line), closed-day items that do not parse. The calendar goes on without
  // that part, the other closed days kept.
  std::vector<std::string> findings;
};

// The calendar the settings describe; a relative holidays file is looked for in
// `settingsFolder`, the settings file's own.
LoadedHolidayCalendar LoadHolidayCalendar(const HolidaySettings& settings,
                                          const std::filesystem::path& settingsFolder);

}  // namespace koyomaru
