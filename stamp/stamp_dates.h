#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "calendar/civil_days.h"
#include "days/day_distance.h"

namespace koyomaru::stamp {

// The day an argument's text names, and what reading it found (an era date outside its era, a
// weekday that is not the date's), one sentence each in code page 932.
struct ArgumentDate {
  CivilDate date;
  std::vector<std::string> findings;
};

// The first date in `text` (UTF-8, as the arguments come), a month and day alone in the year of
// `today`. Throws UsageError (kBadDate) naming `option` and the text, with the reason, when no
// day reads from it.
ArgumentDate ReadArgumentDate(std::string_view option, std::string_view text,
                              const CivilDate& today);

// What --between prints: "N<TAB>M" and the line's end.
std::string BetweenLine(const DayDistance& distance);

}  // namespace koyomaru::stamp
