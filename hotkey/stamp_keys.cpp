/*
 * Settles which item gets which global hotkey. The items are walked in order, main item first;
 * each one's text is parsed, and a combination already given to an earlier item is refused. What
 * is turned down leaves a finding, and a repeated combination a clash record as well.
 */
#include "hotkey/stamp_keys.h"

#include <algorithm>
#include <optional>

#include "hotkey/hotkey_press.h"

namespace koyomaru {

namespace {

constexpr char kOldKeyPlace[] = "[Hotkey] Key=";

// Index 0 is the main item and n is subs[n - 1], so index may be at most subs.size().
const StampItem& ItemAt(const StampSettings& items, std::size_t index) {
  return index == 0 ? items.main : items.subs[index - 1];
}

}  // namespace

std::string StampKeyPlace(std::size_t item) { return "[" + ItemSection(item) + "] Hotkey="; }

StampKeys DecideStampKeys(const StampSettings& items, const HotkeySettings& hotkey) {
  StampKeys decided;
  const std::size_t count = 1 + items.subs.size();
  const auto oldKeyItem = static_cast<std::size_t>(
      DecideHotkeyPress(hotkey, static_cast<int>(items.subs.size())).stamp);
  for (std::size_t index = 0; index < count; ++index) {
    const std::string& own = ItemAt(items, index).hotkey;
    std::string place = StampKeyPlace(index);
    std::string text = own;
    if (index == oldKeyItem && !hotkey.key.empty()) {
      if (own.empty()) {
        place = kOldKeyPlace;
        text = hotkey.key;
      } else {
        decided.findings.push_back(std::string(kOldKeyPlace) + hotkey.key + " は " + place + own +
                                   " があるため使われません");
      }
    }
    if (text.empty()) continue;
    const ParsedCombination parsed = ParseKeyCombination(text);
    if (!parsed.combination) {
      decided.findings.push_back(place + text + " は使えません: " + parsed.error);
      continue;
    }
    // Parsed combinations are compared, not texts: "ctrl+alt+d" clashes with "Alt+Control+D".
    const auto taken =
        std::find_if(decided.keys.begin(), decided.keys.end(),
                     [&](const StampKey& key) { return key.combination == *parsed.combination; });
    if (taken != decided.keys.end()) {
      decided.findings.push_back(place + text + " は " + StampKeyPlace(taken->item) +
                                 " と同じキーのため使われません");
      decided.clashes.push_back({taken->item, index, *parsed.combination});
      continue;
    }
    // The last field is false just when the old key was taken, since own is empty then and text is
    // not.
    decided.keys.push_back({index, *parsed.combination, text == own});
  }
  return decided;
}

}  // namespace koyomaru
