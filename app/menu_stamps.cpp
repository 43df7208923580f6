#include "app/menu_stamps.h"

namespace koyomaru {

MenuStamps::MenuStamps() { items_[0] = {std::string(kDefaultPattern), true}; }

void MenuStamps::Refresh(const SettingsFile& settings, LocalClock& clock,
                         const FormatContext& format) {
  ReadMainPatternInto(settings, pattern_);
  Render(0, pattern_, clock, format);
  const int count = ReadSubCount(settings);
  // Shown one by one as rendered: a refresh that fails halfway leaves shown only stamps that
  // belong to the settings read.
  for (std::size_t i = 1; i < kItems; ++i) items_[i].shown = false;
  shownSubStamps_ = 0;
  for (int n = 1; n <= count; ++n) {
    ReadSubPatternInto(settings, n, pattern_);
    Render(static_cast<std::size_t>(n), pattern_, clock, format);
    items_[static_cast<std::size_t>(n)].shown = true;
    shownSubStamps_ = n;
  }
}

void MenuStamps::Render(std::size_t index, std::string_view pattern, LocalClock& clock,
                        const FormatContext& format) {
  StampPattern& kept = patterns_[index];
  kept.Set(pattern, format.system);
  kept.RenderInto(items_[index].stamp, CurrentMoment(clock), format);
}

}  // namespace koyomaru
