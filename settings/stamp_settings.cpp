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

std::string SubSection(int n) { return "Menu" + std::to_string(n); }

}  // namespace

std::string ReadMainPattern(const SettingsFile& settings) {
  return settings.ReadString(kMainSection, kMainKey, kDefaultPattern);
}

void ReadMainPatternInto(const SettingsFile& settings, std::string& pattern) {
  settings.ReadStringInto(kMainSection, kMainKey, kDefaultPattern, pattern);
}

int ReadSubCount(const SettingsFile& settings) {
  const std::int32_t stored = settings.ReadInteger(kMainSection, kCountKey, 0);
  return static_cast<int>(std::clamp<std::int32_t>(stored, 0, kMaxSubPatterns));
}

std::string ReadSubPattern(const SettingsFile& settings, int n) {
  return settings.ReadString(SubSection(n), kSubKey, kDefaultPattern);
}

void ReadSubPatternInto(const SettingsFile& settings, int n, std::string& pattern) {
  settings.ReadStringInto(SubSection(n), kSubKey, kDefaultPattern, pattern);
}

void ReadMainOffsetInto(const SettingsFile& settings, std::string& offset) {
  settings.ReadStringInto(kMainSection, kOffsetKey, {}, offset);
}

void ReadSubOffsetInto(const SettingsFile& settings, int n, std::string& offset) {
  settings.ReadStringInto(SubSection(n), kOffsetKey, {}, offset);
}

StampSettings ReadStampSettings(const SettingsFile& settings) {
  StampSettings patterns{ReadMainPattern(settings), {}, {}, {}};
  ReadMainOffsetInto(settings, patterns.mainOffset);
  const int count = ReadSubCount(settings);
  for (int n = 1; n <= count; ++n) {
    patterns.subPatterns.push_back(ReadSubPattern(settings, n));
    ReadSubOffsetInto(settings, n, patterns.subOffsets.emplace_back());
  }
  return patterns;
}

void AddStampSettings(SettingsChanges& changes, const StampSettings& patterns,
                      const SettingsFile& current) {
  std::string stored;
  const auto addOffset = [&](std::string_view section, std::string_view offset) {
    current.ReadStringInto(section, kOffsetKey, {}, stored);
    if (stored != offset) changes.SetString(section, kOffsetKey, offset);
  };
  if (!patterns.mainPattern.empty()) {
    changes.SetString(kMainSection, kMainKey, patterns.mainPattern);
  }
  addOffset(kMainSection, patterns.mainOffset);
  const int count =
      static_cast<int>(std::min<std::size_t>(patterns.subPatterns.size(), kMaxSubPatterns));
  for (int n = 1; n <= count; ++n) {
    const std::string section = SubSection(n);
    changes.SetString(section, kSubKey, patterns.subPatterns[n - 1]);
    const auto index = static_cast<std::size_t>(n - 1);
    addOffset(section, index < patterns.subOffsets.size()
                           ? std::string_view(patterns.subOffsets[index])
                           : std::string_view());
  }
  changes.SetInteger(kMainSection, kCountKey, count);
}

void SaveStampSettings(SettingsFile& settings, const StampSettings& patterns) {
  SettingsChanges changes;
  AddStampSettings(changes, patterns, settings);
  settings.Write(changes);
}

}  // namespace koyomaru
