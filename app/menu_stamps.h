#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "formatting/moment.h"
#include "formatting/pattern_formatter.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

// One stamp item of the menu: the stamp a copy takes, apart from whatever the menu shows beside
// it, and whether the menu shows the item.
struct StampItem {
  std::string stamp;
  bool shown = false;
};

// The stamps of the menu's items, item 0 the main stamp and item n sub stamp n, rendered from
// patterns kept compiled between refreshes: the settings are read at every refresh, but a
// pattern compiles again only when its text changed. Once every stamp has been rendered into,
// a refresh allocates nothing here.
class MenuStamps {
 public:
  static constexpr std::size_t kItems = 1 + kMaxSubPatterns;

  // Until the first refresh the main item holds its pattern's default text, as the menu's
  // design has it, and no sub item is shown.
  MenuStamps();

  // Renders the main pattern and the sub patterns the settings count, each for a moment taken
  // as it renders, and shows exactly those sub items. The stamps of items no longer shown stay.
  void Refresh(const SettingsFile& settings, LocalClock& clock, const FormatContext& format);

  // Renders the pattern of item `index` into its stamp, for a moment taken now.
  void Render(std::size_t index, std::string_view pattern, LocalClock& clock,
              const FormatContext& format);

  const StampItem& Item(std::size_t index) const { return items_[index]; }
  const std::string& Stamp(std::size_t index) const { return items_[index].stamp; }
  // Sub stamps 1 to this number are shown.
  int ShownSubStamps() const { return shownSubStamps_; }

 private:
  std::array<StampPattern, kItems> patterns_;
  std::array<StampItem, kItems> items_;
  int shownSubStamps_ = 0;
  // The room of the last pattern read, so that a refresh of an unchanged file makes no new
  // string.
  std::string pattern_;
};

}  // namespace koyomaru
