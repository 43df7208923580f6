#pragma once

#include <span>
#include <string>
#include <vector>

#include "calendar/moment.h"
#include "days/holiday_calendar.h"
#include "formatting/pattern_formatter.h"
#include "stamp/stamp_menu_items.h"

namespace koyomaru::stamp {

// What rendering the items came to, in code page 932.
struct RenderedStamps {
  // For standard output: one stamp a line, or with `check` each item's report.
  std::string text;
  // For standard error, one line each without its end: an item whose day cannot be made, which
  // gets an empty line in `text` so that the lines still match the items.
  std::vector<std::string> errors;
  bool found = false;  // `check` found something in an item
};

// The item's pattern, compiled for the locale, in the style of the item's options with fiscal
// years starting in `fiscalYearStart` (1-12): as RenderStamps renders and checks it.
void SetItemPattern(StampPattern& pattern, const StampItem& item, int fiscalYearStart,
                    const SystemLocale& system);

// The stamp of each item for the day its offset chooses from `now`, the time of day kept, the
// business days stepped over with `calendar`, in the item's style. With `check`, each item's
// report instead: the traps of its pattern, a day that cannot be made, closed days that rest on
// uncertain years (for the expressions that step over them), and a Digits that names no style.
RenderedStamps RenderStamps(std::span<const ItemToRender> items, Moment now,
                            const HolidayCalendar& calendar, int fiscalYearStart,
                            const FormatContext& context, bool check);

}  // namespace koyomaru::stamp
