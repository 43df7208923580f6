/*
 * Moves the pattern strings out of the settings just read, main pattern first, so the list has at
 * least one entry.
 */
#include "stamp/stamp_menu_patterns.h"

#include <utility>

#include "settings/stamp_settings.h"

namespace koyomaru::stamp {

std::vector<std::string> StampMenuPatterns(const SettingsFile& settings) {
  StampSettings read = ReadStampSettings(settings);
  std::vector<std::string> patterns{std::move(read.mainPattern)};
  for (std::string& sub : read.subPatterns) patterns.push_back(std::move(sub));
  return patterns;
}

}  // namespace koyomaru::stamp
