#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "formatting/moment.h"
#include "formatting/pattern_formatter.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

// The stamps of the menu's items, rendered from patterns kept compiled between refreshes: the
// settings are read at every refresh, but a pattern compiles again only when its text changed.
// Once every caption has held a stamp, a refresh allocates nothing here.
class MenuStamps {
 public:
  static constexpr std::size_t kItems = 1 + kMaxSubPatterns;

  // Renders the pattern of item `index` (0 the main item, n the sub item n) into `caption`, for
  // a moment taken now.
  void Render(std::size_t index, std::string_view pattern, LocalClock& clock,
              const FormatContext& format, std::string& caption);

 private:
  std::array<StampPattern, kItems> patterns_;
};

}  // namespace koyomaru
