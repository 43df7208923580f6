#pragma once

#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace koyomaru::stamp {

// The patterns behind the stamp menu's visible items, main item first, read from the settings
// file the way the menu reads them at a refresh.
std::vector<std::string> StampMenuPatterns(const SettingsFile& settings);

}  // namespace koyomaru::stamp
