#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/pattern_check.h"

namespace koyomaru {

// Checks a pattern for a moment (now, or now moved to the day the item is of) in the style of
// the item's options; the program binds the format settings.
using PatternChecker =
    std::function<PatternCheck(std::string_view pattern, Moment moment, const StampStyle& style)>;

// What the settings dialog shows under a pattern box: the stamp that the box's text gives now,
// the first trap of the pattern, and the fix that its button applies.
struct PatternPreviewState {
  std::string Stamp;
  std::string Warning;             // empty when the pattern has no finding
  std::optional<std::string> Fix;  // the button is enabled only when there is one
  friend bool operator==(const PatternPreviewState&, const PatternPreviewState&) = default;
};

PatternPreviewState PreviewOf(const PatternCheck& check);

// Why a box that holds characters the program's code page lacks cannot be saved, naming the
// first of them.
std::string UnrepresentableMessage(const std::vector<char32_t>& characters);

// The dialog checks both of its boxes every second. The two latest texts keep their compiled
// patterns, so a box's pattern compiles again only when its text changed.
class KeptPatternChecks {
 public:
  PatternCheck Check(std::string_view pattern, Moment moment, const StampStyle& style,
                     const FormatContext& context);

 private:
  std::array<StampPattern, 2> kept_;
  std::size_t latest_ = 0;
};

}  // namespace koyomaru
