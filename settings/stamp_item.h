#pragma once

#include <string>

namespace koyomaru {

// One item of the stamp menu as koyomaru.ini keeps it: everything that decides what its stamp
// says. The main item lives in [Main] (keys Main and Offset), sub item n in [Menu<n>] (keys
// Name and Offset); a new option of an item is a new field here and a new key in both.
struct StampItem {
  std::string pattern;
  // The day the stamp is of, as a day expression in its canonical text; empty for today.
  std::string offset = {};

  friend bool operator==(const StampItem&, const StampItem&) = default;
};

}  // namespace koyomaru
