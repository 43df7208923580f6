/*
 * Writes one line for each day the calendar returns for a year, in the calendar's order; no days
 * give an empty string.
 */
#include "stamp/stamp_holidays.h"

#include <cstdio>

#include "calendar/civil_days.h"

namespace koyomaru::stamp {

std::string HolidayList(const HolidayCalendar& calendar, int year) {
  std::string list;
  for (const Holiday& holiday : calendar.HolidaysOf(year)) {
    const CivilDate date = CivilDateOf(holiday.day);
    char day[16];
    // "2026-03-15" with its tab and terminator takes 12 of the 16 bytes.
    std::snprintf(day, sizeof day, "%04d-%02d-%02d\t", date.year, date.month, date.day);
    list += day;
    list += holiday.name;
    list += '\n';
  }
  return list;
}

}  // namespace koyomaru::stamp
