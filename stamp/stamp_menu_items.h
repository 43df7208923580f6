#pragma once

#include <optional>
#include <string>
#include <vector>

#include "settings/calendar_settings.h"
#include "settings/settings_file.h"
#include "settings/stamp_item.h"
#include "stamp/stamp_arguments.h"

namespace koyomaru::stamp {

// One stamp to render, and where it came from. Its options (digits, 元年, 年度) are the item's
// own keys for an item of a settings file, the command line's for a pattern given there.
struct ItemToRender {
  StampItem item;
  std::string section;  // where a settings file holds it ("Main", "Menu3"); empty otherwise
};

// The stamp menu's visible items, main item first, read from the settings file the way the
// menu reads them at a refresh.
std::vector<ItemToRender> StampMenuItems(const SettingsFile& settings);

// The patterns of the command line as items, each with --offset's day and the style options.
// Throws UsageError for a pattern that code page 932 cannot write.
std::vector<ItemToRender> PatternItems(const StampArguments& arguments);

// The month fiscal years start in for every item: --fiscal-start, else what the settings file's
// [Calendar] names (April for a missing or bad value), else April.
int FiscalYearStartFor(const StampArguments& arguments,
                       const std::optional<CalendarSettings>& fileCalendar);

}  // namespace koyomaru::stamp
