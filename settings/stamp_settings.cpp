#include "settings/stamp_settings.h"

#include <algorithm>
#include <cstdint>
#include <string>

namespace koyomaru {
namespace {

constexpr std::string_view kMainSection = "Main";
constexpr std::string_view kMainKey = "Main";
constexpr std::string_view kCountKey = "SMenuNum";
constexpr std::string_view kSubKey = "Name";
constexpr std::string_view kOffsetKey = "Offset";
constexpr std::string_view kDigitsKey = "Digits";
constexpr std::string_view kGannenKey = "Gannen";
constexpr std::string_view kFiscalYearKey = "FiscalYear";
constexpr std::string_view kHotkeyKey = "Hotkey";

std::string SubSection(int n) { return "Menu" + std::to_string(n); }

void ReadItemInto(const SettingsFile& settings, std::string_view section,
                  std::string_view patternKey, StampItem& item) {
  settings.ReadStringInto(section, patternKey, kDefaultPattern, item.pattern);
  settings.ReadStringInto(section, kOffsetKey, {}, item.offset);
  settings.ReadStringInto(section, kDigitsKey, {}, item.digits);
  item.gannen = settings.ReadInteger(section, kGannenKey, 0) != 0;
  item.fiscalYear = settings.ReadInteger(section, kFiscalYearKey, 0) != 0;
  settings.ReadStringInto(section, kHotkeyKey, {}, item.hotkey);
}

// An option switched off leaves no key behind, so that the file reads as one that never had it.
void AddText(SettingsChanges& changes, std::string_view section, std::string_view key,
             const std::string& value) {
  if (value.empty()) {
    changes.Remove(section, key);
  } else {
    changes.SetString(section, key, value);
  }
}

void AddFlag(SettingsChanges& changes, std::string_view section, std::string_view key, bool on) {
  if (on) {
    changes.SetInteger(section, key, 1);
  } else {
    changes.Remove(section, key);
  }
}

// Each key of the item only where the user changed it.
void AddItem(SettingsChanges& changes, std::string_view section, std::string_view patternKey,
             const StampItem& wanted, const StampItem& shown) {
  if (wanted.pattern != shown.pattern) changes.SetString(section, patternKey, wanted.pattern);
  if (wanted.offset != shown.offset) changes.SetString(section, kOffsetKey, wanted.offset);
  if (wanted.digits != shown.digits) AddText(changes, section, kDigitsKey, wanted.digits);
  if (wanted.gannen != shown.gannen) AddFlag(changes, section, kGannenKey, wanted.gannen);
  if (wanted.fiscalYear != shown.fiscalYear) {
    AddFlag(changes, section, kFiscalYearKey, wanted.fiscalYear);
  }
  if (wanted.hotkey != shown.hotkey) AddText(changes, section, kHotkeyKey, wanted.hotkey);
}

}  // namespace

std::string ItemSection(std::size_t item) {
  return item == 0 ? std::string(kMainSection) : SubSection(static_cast<int>(item));
}

int ReadSubCount(const SettingsFile& settings) {
  const std::int32_t stored = settings.ReadInteger(kMainSection, kCountKey, 0);
  return static_cast<int>(std::clamp<std::int32_t>(stored, 0, kMaxSubPatterns));
}

void ReadMainItemInto(const SettingsFile& settings, StampItem& item) {
  ReadItemInto(settings, kMainSection, kMainKey, item);
}

void ReadSubItemInto(const SettingsFile& settings, int n, StampItem& item) {
  ReadItemInto(settings, SubSection(n), kSubKey, item);
}

StampSettings ReadStampSettings(const SettingsFile& settings) {
  StampSettings read{};
  ReadMainItemInto(settings, read.main);
  const int count = ReadSubCount(settings);
  for (int n = 1; n <= count; ++n) ReadSubItemInto(settings, n, read.subs.emplace_back());
  return read;
}

void AddStampSettings(SettingsChanges& changes, const StampSettings& wanted,
                      const StampSettings& shown, const SettingsFile& current) {
  // An empty box keeps the stored main pattern; its day is saved all the same.
  StampItem main = wanted.main;
  if (main.pattern.empty()) main.pattern = shown.main.pattern;
  AddItem(changes, kMainSection, kMainKey, main, shown.main);
  const int count = static_cast<int>(std::min<std::size_t>(wanted.subs.size(), kMaxSubPatterns));
  StampItem stored;
  for (int n = 1; n <= count; ++n) {
    const auto index = static_cast<std::size_t>(n - 1);
    // A section the list did not show holds what the menu would read there: a stale offset left
    // by an item deleted earlier is cleared when a new item takes its place.
    if (index >= shown.subs.size()) ReadSubItemInto(current, n, stored);
    AddItem(changes, SubSection(n), kSubKey, wanted.subs[index],
            index < shown.subs.size() ? shown.subs[index] : stored);
  }
  // Against the stored number itself, not the count the menu makes of it: a count above ten is
  // saved as the ten entries the list holds.
  if (current.ReadInteger(kMainSection, kCountKey, 0) != count) {
    changes.SetInteger(kMainSection, kCountKey, count);
  }
}

void SaveStampSettings(SettingsFile& settings, const StampSettings& wanted) {
  SettingsChanges changes;
  AddStampSettings(changes, wanted, ReadStampSettings(settings), settings);
  settings.Write(changes);
}

}  // namespace koyomaru
