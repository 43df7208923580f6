#include "app/menu_stamps.h"

namespace koyomaru {

void MenuStamps::Render(std::size_t index, std::string_view pattern, LocalClock& clock,
                        const FormatContext& format, std::string& caption) {
  StampPattern& kept = patterns_[index];
  kept.Set(pattern, format.system);
  kept.RenderInto(caption, CurrentMoment(clock), format);
}

}  // namespace koyomaru
