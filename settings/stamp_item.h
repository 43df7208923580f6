#pragma once

#include <string>

namespace koyomaru {

// One item of the stamp menu as koyomaru.ini keeps it: everything that decides what its stamp
// says and the key that copies it. The main item lives in [Main] (keys Main, Offset, Digits,
// Gannen, FiscalYear and Hotkey), sub item n in [Menu<n>] (Name and the same others); a new
// option of an item is a new field here and a new key in both. A missing key means what the
// item did before the key existed.
struct StampItem {
  std::string pattern;
  // The day the stamp is of, as a day expression in its canonical text; empty for today.
  std::string offset = {};
  // Digits=: how numbers are written, as the file spells it ("full", "kanji", "daiji"); empty
  // for ASCII digits. Kept as written, so that an unknown value can be named; it renders as if
  // empty.
  std::string digits = {};
  bool gannen = false;      // Gannen=1: the first year of an era is written 元
  bool fiscalYear = false;  // FiscalYear=1: the year tokens count the fiscal year (年度)
  // Hotkey=: the item's own global key, as the file spells it ("Ctrl+Alt+2"); empty for none.
  // Kept as written, so that a text naming no combination can be named.
  std::string hotkey = {};

  friend bool operator==(const StampItem&, const StampItem&) = default;
};

}  // namespace koyomaru
