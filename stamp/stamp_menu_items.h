#pragma once

#include <string>
#include <vector>

#include "settings/settings_file.h"

namespace koyomaru::stamp {

// One stamp to render: its pattern and the day it is of.
struct StampItem {
  std::string pattern;
  std::string offset;   // a day expression; empty for today
  std::string section;  // where a settings file holds it ("Main", "Menu3"); empty otherwise
};

// The stamp menu's visible items, main item first, read from the settings file the way the
// menu reads them at a refresh.
std::vector<StampItem> StampMenuItems(const SettingsFile& settings);

}  // namespace koyomaru::stamp
