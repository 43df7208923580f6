/*
 * Gives new format settings their English month and day names, taken from four functions that each
 * hand out one fixed array.
 */
#include "formatting/format_settings.h"

namespace koyomaru {

// The arrays are copied into the members, so overwriting the names of one settings object leaves
// the defaults and other objects as they were.
FormatSettings::FormatSettings()
    : shortMonthNames(DefaultShortMonthNames()),
      longMonthNames(DefaultLongMonthNames()),
      shortDayNames(DefaultShortDayNames()),
      longDayNames(DefaultLongDayNames()) {}

const std::array<std::string, 12>& DefaultShortMonthNames() {
  // Built on the first call and kept until the program ends, so callers may hold on to the
  // reference.
  static const std::array<std::string, 12> names = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                    "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  return names;
}

const std::array<std::string, 12>& DefaultLongMonthNames() {
  static const std::array<std::string, 12> names = {
      "January", "February", "March",     "April",   "May",      "June",
      "July",    "August",   "September", "October", "November", "December"};
  return names;
}

const std::array<std::string, 7>& DefaultShortDayNames() {
  static const std::array<std::string, 7> names = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
  return names;
}

const std::array<std::string, 7>& DefaultLongDayNames() {
  static const std::array<std::string, 7> names = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                   "Thursday", "Friday", "Saturday"};
  return names;
}

}  // namespace koyomaru
