#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "formatting/calendar_service.h"
#include "formatting/format_settings.h"
#include "formatting/moment.h"
#include "base/system_locale.h"

namespace koyomaru {

constexpr std::size_t kMaxStampBytes = 256;

// What a rendering reads and does not own. The program keeps one of each for the whole
// process and the locale load fills them.
struct FormatContext {
  const FormatSettings& settings;
  const SystemLocale& system;
  CalendarService& calendar;
};

// Renders a pattern for a moment into a stamp of at most 256 bytes. Never fails: every text is
// a valid pattern.
std::string RenderPattern(std::string_view pattern, Moment moment, const FormatContext& context);

}  // namespace koyomaru
