#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"
#include "settings/stamp_item.h"

namespace koyomaru {

// What koyomaru.ini holds, by name: every section, key and default the program uses is spelt
// here and nowhere else, so the menu, the settings dialog and koyomaru-stamp read one file alike.

// The menu has this many sub stamp items; the dialog's list holds at most this many entries.
inline constexpr int kMaxSubPatterns = 10;
// A missing main or sub pattern reads as this.
inline constexpr std::string_view kDefaultPattern = "yyyy/mm/dd";

// The section of item `item`: [Main] for the main item (0), [Menu<n>] for sub item n.
std::string ItemSection(std::size_t item);

// [Main] SMenuNum, as the number of sub stamps the menu shows: a count above the menu's items
// shows the first kMaxSubPatterns, a negative count or one that is no number shows none.
int ReadSubCount(const SettingsFile& settings);

// The main item and sub item n (1 to ReadSubCount), into the caller's item, which keeps its
// room from one read to the next as the menu reads at every refresh. A missing pattern reads
// as kDefaultPattern, a missing offset as today, a missing Digits as ASCII digits, a missing
// Hotkey as no key of its own. Gannen and
// FiscalYear are on for any number but 0, as a hand-edited "2" or "0x1" means it, and off when
// missing, 0 or no number ("yes"), which is what the item showed before the keys existed.
void ReadMainItemInto(const SettingsFile& settings, StampItem& item);
void ReadSubItemInto(const SettingsFile& settings, int n, StampItem& item);

// The items the settings dialog shows and saves.
struct StampSettings {
  // Its pattern is saved only when it is not empty: clearing the dialog's box keeps the
  // stored pattern.
  StampItem main;
  // Sub item 1 first; a save keeps the first kMaxSubPatterns.
  std::vector<StampItem> subs = {};

  friend bool operator==(const StampSettings&, const StampSettings&) = default;
};

// The main item and the sub items that the menu shows, read as the menu reads them.
StampSettings ReadStampSettings(const SettingsFile& settings);

// The changes that save the items: the main item, the sub items and, last, their count. As for
// every key the program saves, a key is written only when the user changed it: when its value
// differs from what the dialog showed, `shown`, read from the file when it was opened. So a file
// saved without a change keeps its bytes, and a key another program changed meanwhile stays
// changed. Sub sections beyond those shown compare with what `current` holds there, so an offset
// left by an item deleted earlier does not come back; sections beyond the new count stay in the
// file, unread. The count is written when it differs from the stored number. An option switched
// off (Digits emptied, Gannen or FiscalYear unticked, Hotkey cleared) removes its key rather
// than writing it empty or 0.
void AddStampSettings(SettingsChanges& changes, const StampSettings& wanted,
                      const StampSettings& shown, const SettingsFile& current);

// Writes the changes from what the file holds now in one save, which either changes every key
// or none; raises the file's write error when it is refused.
void SaveStampSettings(SettingsFile& settings, const StampSettings& wanted);

}  // namespace koyomaru
