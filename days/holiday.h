#pragma once

#include <cstdint>
#include <string>

namespace koyomaru {

// One closed day other than a weekend: a public holiday (the law's, or the holidays file's) or
// one of the user's own closed days.
struct Holiday {
  std::int64_t day = 0;  // day number, as in calendar/civil_days.h
  std::string name;      // Shift_JIS, e.g. 元日, 振替休日, 国民の休日, 休業日
  bool own = false;      // one of the user's own closed days, not a public holiday

  friend bool operator==(const Holiday&, const Holiday&) = default;

  // The order every list of holidays is kept in, for sorting, merging and looking up a day
  // number among them.
  struct ByDay {
    bool operator()(const Holiday& a, const Holiday& b) const { return a.day < b.day; }
    bool operator()(const Holiday& a, std::int64_t day) const { return a.day < day; }
    bool operator()(std::int64_t day, const Holiday& b) const { return day < b.day; }
  };
  static bool SameDay(const Holiday& a, const Holiday& b) { return a.day == b.day; }
};

}  // namespace koyomaru
