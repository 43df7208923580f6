#include "stamp/stamp_menu_items.h"

#include <cstddef>
#include <utility>

#include "settings/stamp_settings.h"

namespace koyomaru::stamp {

std::vector<ItemToRender> StampMenuItems(const SettingsFile& settings) {
  StampSettings read = ReadStampSettings(settings);
  std::vector<ItemToRender> items{ItemToRender{std::move(read.main), "Main"}};
  for (std::size_t i = 0; i < read.subs.size(); ++i) {
    items.push_back(ItemToRender{std::move(read.subs[i]), "Menu" + std::to_string(i + 1)});
  }
  return items;
}

}  // namespace koyomaru::stamp
