/*
 * Makes one list of items to render from either a settings file or the command line's patterns,
 * and settles the fiscal year's first month for them. Items from a file carry their section name;
 * patterns carry an empty one and share the same command line options.
 */
#include "stamp/stamp_menu_items.h"

#include <cstddef>
#include <utility>

#include "base/cp932_text.h"
#include "calendar/fiscal_year.h"
#include "settings/stamp_settings.h"

namespace koyomaru::stamp {

std::vector<ItemToRender> StampMenuItems(const SettingsFile& settings) {
  StampSettings read = ReadStampSettings(settings);
  std::vector<ItemToRender> items{ItemToRender{std::move(read.main), ItemSection(0)}};
  for (std::size_t i = 0; i < read.subs.size(); ++i) {
    // Section number 0 is the main item, so the first sub item, at index 0, takes number 1.
    items.push_back(ItemToRender{std::move(read.subs[i]), ItemSection(i + 1)});
  }
  return items;
}

std::vector<ItemToRender> PatternItems(const StampArguments& arguments) {
  std::vector<ItemToRender> items;
  for (const std::string& argument : arguments.patterns) {
    Cp932Text text = Cp932FromUtf16(Utf16FromUtf8(argument));
    // One pattern that does not convert completely ends the whole call, and the error carries the
    // original UTF-8 argument.
    if (!text.Complete()) throw UsageError(Problem::kNotShiftJis, argument);
    items.push_back(ItemToRender{{std::move(text.bytes), arguments.offset.value_or(""),
                                  arguments.digits, arguments.gannen, arguments.fiscalYear},
                                 ""});
  }
  return items;
}

int FiscalYearStartFor(const StampArguments& arguments,
                       const std::optional<CalendarSettings>& fileCalendar) {
  if (arguments.fiscalYearStart) return *arguments.fiscalYearStart;
  if (!fileCalendar) return kDefaultFiscalYearStart;
  return FiscalYearStartNamed(fileCalendar->fiscalYearStart).value_or(kDefaultFiscalYearStart);
}

}  // namespace koyomaru::stamp
