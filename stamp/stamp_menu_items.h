#pragma once

#include <string>
#include <vector>

#include "settings/settings_file.h"
#include "settings/stamp_item.h"

namespace koyomaru::stamp {

// One stamp to render, and where it came from.
struct ItemToRender {
  StampItem item;
  std::string section;  // where a settings file holds it ("Main", "Menu3"); empty otherwise
};

// The stamp menu's visible items, main item first, read from the settings file the way the
// menu reads them at a refresh.
std::vector<ItemToRender> StampMenuItems(const SettingsFile& settings);

}  // namespace koyomaru::stamp
