#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "hotkey/key_combination.h"
#include "settings/hotkey_settings.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

// The system takes at most this many keys of the program: one for each of the eleven stamp
// items and one for the calendar window.
inline constexpr int kMaxGlobalKeys = 12;
// The id each key is registered under: item n (0 the main item) under n + 1, so that the main
// item keeps the id the one hotkey always had; the calendar's key ([Hotkey] Calendar=) has the
// last, which no item takes.
inline constexpr int kCalendarKeyId = kMaxGlobalKeys;
constexpr int StampKeyId(std::size_t item) { return static_cast<int>(item) + 1; }
static_assert(StampKeyId(kMaxSubPatterns) < kCalendarKeyId);

// One global key that copies the stamp of one item.
struct StampKey {
  std::size_t item = 0;  // 0 the main item, n sub item n
  KeyCombination combination;
  // The item's own Hotkey=, which the menu shows beside it; [Hotkey] Key is not, so a file of
  // the single hotkey shows the menu it always has.
  bool own = true;

  int Id() const { return StampKeyId(item); }
  friend bool operator==(const StampKey&, const StampKey&) = default;
};

// Two items given one combination; the earlier has it.
struct KeyClash {
  std::size_t earlier = 0;
  std::size_t later = 0;
  KeyCombination combination;
  friend bool operator==(const KeyClash&, const KeyClash&) = default;
};

// What the keys of a settings file come to: the keys to register, in item order, and what the
// file asks for that is not done, in Japanese, one finding a line for koyomaru-stamp --check;
// the clashes among them apart, for the settings dialog to refuse.
struct StampKeys {
  std::vector<StampKey> keys;
  std::vector<std::string> findings;
  std::vector<KeyClash> clashes;
};

// Each item's own Hotkey=; an item without one takes [Hotkey] Key when [Hotkey] Stamp names it
// (a number the menu does not show names the main item, as a press always gave a stamp), so a
// file of the one hotkey works as it always did. An item's own key wins over [Hotkey] Key
// naming it, and of two items with one combination the earlier has it: each is a finding. A
// text that names no combination is passed over, with a finding.
StampKeys DecideStampKeys(const StampSettings& items, const HotkeySettings& hotkey);

// Where a hand-edited key of item n lives: "[Main] Hotkey=" or "[Menu<n>] Hotkey=".
std::string StampKeyPlace(std::size_t item);

}  // namespace koyomaru
