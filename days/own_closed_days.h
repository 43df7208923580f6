#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "days/holiday.h"

namespace koyomaru {

// The user's own closed days besides weekends and public holidays: days that come back every
// year (a range may run over the year end, as 12/29-1/3 does) and single dates.
class OwnClosedDays {
 public:
  struct Recurring {
    int fromMonth;
    int fromDay;
    int toMonth;  // the same as from for one day
    int toDay;
    std::string name;
  };
  struct Single {
    std::int64_t day;
    std::string name;
  };

  OwnClosedDays() = default;
  OwnClosedDays(std::vector<Recurring> recurring, std::vector<Single> singles);

  bool Empty() const { return recurring_.empty() && singles_.empty(); }
  // The closed days that fall in the year, in date order, each day once (the first item that
  // names it gives the name); 2/29 only in leap years.
  std::vector<Holiday> DaysOf(int year) const;

 private:
  std::vector<Recurring> recurring_;
  std::vector<Single> singles_;
};

struct ParsedOwnClosedDays {
  OwnClosedDays days;  // the items that read, even when another does not
  // A Japanese sentence naming the items that do not read; empty when every item reads. A
  // typo in one item must not open the office on the others (12/29-1/3 kept beside 13/40).
  std::string error;
};

// Items separated by commas: `m/d`, `m/d-m/d` (running over the year end when the second day
// comes earlier in the year), or a date `yyyy-mm-dd` (also `yyyy/m/d`). A name may follow an
// item after a blank (`12/29-1/3 年末年始`); without one the day is called 休業日. The empty
// text has no closed days.
ParsedOwnClosedDays ParseOwnClosedDays(std::string_view text);

}  // namespace koyomaru
