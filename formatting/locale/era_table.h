#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/moment.h"

namespace koyomaru {

// The eras of an alternative calendar, held in memory so that the era tokens of every rendering
// cost no more than a look-up. An era runs from its first day to the day before the next era's.
struct Era {
  CivilDate first;
  std::string name;  // ANSI code page
};

class EraTable {
 public:
  // Eras in order of their first day.
  explicit EraTable(std::vector<Era> eras) : eras_(std::move(eras)) {}

  // Renders "gg" (the era name), "yy" (the year within the era, two digits at least) or "yyyy"
  // (the year within the era without leading zeros: "1" for an era's first year) into the
  // buffer with its NUL, and returns the bytes written. 0 for a date before the first era, for
  // any other picture, or when the buffer is too small.
  int Render(const CivilDate& date, std::string_view picture, std::span<char> buffer) const;

 private:
  std::vector<Era> eras_;
};

}  // namespace koyomaru
