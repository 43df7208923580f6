#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "settings/settings_file.h"

namespace koyomaru {

// What koyomaru.ini holds, by name: every section, key and default the program uses is spelt
// here and nowhere else, so the menu, the settings dialog and koyomaru-stamp read one file alike.

// The menu has this many sub stamp items; the dialog's list holds at most this many entries.
inline constexpr int kMaxSubPatterns = 10;
// A missing main or sub pattern reads as this.
inline constexpr std::string_view kDefaultPattern = "yyyy/mm/dd";

// [Main] Main.
std::string ReadMainPattern(const SettingsFile& settings);
// Into the caller's string, as the menu reads at every refresh.
void ReadMainPatternInto(const SettingsFile& settings, std::string& pattern);
// [Main] SMenuNum, as the number of sub stamps the menu shows: a count above the menu's items
// shows the first kMaxSubPatterns, a negative count or one that is no number shows none.
int ReadSubCount(const SettingsFile& settings);
// [Menu<n>] Name, for n from 1 to ReadSubCount.
std::string ReadSubPattern(const SettingsFile& settings, int n);
void ReadSubPatternInto(const SettingsFile& settings, int n, std::string& pattern);

// [Main] Offset and [Menu<n>] Offset: the day expression of the day the item's stamp is of, in
// its canonical text. Absent or empty reads as the empty text, which means today.
void ReadMainOffsetInto(const SettingsFile& settings, std::string& offset);
void ReadSubOffsetInto(const SettingsFile& settings, int n, std::string& offset);

// The patterns the settings dialog shows and saves.
struct StampSettings {
  // Saved only when it is not empty: clearing the dialog's box keeps the stored pattern.
  std::string mainPattern;
  // Sub pattern 1 first; a save keeps the first kMaxSubPatterns.
  std::vector<std::string> subPatterns;
  // The day expression of each item, the empty text for today; sub offsets go with the sub
  // patterns of the same index, a missing one being today.
  std::string mainOffset = {};
  std::vector<std::string> subOffsets = {};
};

// The main pattern and the sub patterns that the menu shows, with their offsets, read as the
// menu reads them.
StampSettings ReadStampSettings(const SettingsFile& settings);

// The changes that save the patterns: the main pattern, the sub patterns and, last, their
// count. Sections beyond the new count stay in the file, unread. An item's Offset is written
// only where it differs from what `current` holds, so that a file that never had an offset gets
// none, and an offset cleared or moved to another item leaves no stale one behind.
void AddStampSettings(SettingsChanges& changes, const StampSettings& patterns,
                      const SettingsFile& current);

// Writes those changes in one save, which either changes every key or none; raises the file's
// write error when it is refused.
void SaveStampSettings(SettingsFile& settings, const StampSettings& patterns);

}  // namespace koyomaru
