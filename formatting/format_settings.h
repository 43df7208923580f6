#pragma once

#include <array>
#include <string>

namespace koyomaru {

// Separators, compound patterns, markers and names that stamps are rendered with. Every field
// starts at the built-in English default; the locale load overwrites what the system answers.
struct FormatSettings {
  char dateSeparator = '/';
  char timeSeparator = ':';
  std::string shortDatePattern = "m/d/yy";
  std::string longDatePattern = "mmmm d, yyyy";
  std::string timeAmString = "am";
  std::string timePmString = "pm";
  std::string shortTimePattern = "h:mm AMPM";
  std::string longTimePattern = "h:mm:ss AMPM";
  std::array<std::string, 12> shortMonthNames;  // January first
  std::array<std::string, 12> longMonthNames;
  std::array<std::string, 7> shortDayNames;  // Sunday first
  std::array<std::string, 7> longDayNames;

  FormatSettings();
};

// The built-in names, as the program's string table holds them.
const std::array<std::string, 12>& DefaultShortMonthNames();
const std::array<std::string, 12>& DefaultLongMonthNames();
const std::array<std::string, 7>& DefaultShortDayNames();
const std::array<std::string, 7>& DefaultLongDayNames();

}  // namespace koyomaru
