#include "stamp/stamp_menu_items.h"

#include <cstddef>
#include <utility>

#include "settings/stamp_settings.h"

namespace koyomaru::stamp {

std::vector<StampItem> StampMenuItems(const SettingsFile& settings) {
  StampSettings read = ReadStampSettings(settings);
  std::vector<StampItem> items{
      StampItem{std::move(read.mainPattern), std::move(read.mainOffset), "Main"}};
  for (std::size_t i = 0; i < read.subPatterns.size(); ++i) {
    items.push_back(StampItem{std::move(read.subPatterns[i]), std::move(read.subOffsets[i]),
                              "Menu" + std::to_string(i + 1)});
  }
  return items;
}

}  // namespace koyomaru::stamp
