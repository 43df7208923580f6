#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "calendar/fiscal_year.h"
#include "days/holiday_calendar.h"
#include "days/stamp_day.h"
#include "formatting/local_clock.h"
#include "formatting/pattern_formatter.h"
#include "settings/calendar_settings.h"
#include "settings/holiday_settings.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

// What one stamp item of the menu came to at the last refresh: the stamp a copy takes, apart
// from whatever the menu shows beside it, and whether the menu shows the item.
struct RenderedStamp {
  std::string stamp;
  // Why the item's day could not be worked out; empty when `stamp` is the item's stamp. Such an
  // item shows this, disabled, and copies nothing.
  std::string error = {};
  bool shown = false;
  // What the item's day is called (明日, 3営業日後); empty for today's items.
  std::string dayName = {};

  bool Copyable() const { return error.empty(); }
  // What the menu shows as the item's caption.
  const std::string& Caption() const { return Copyable() ? stamp : error; }
};

// The stamps of the menu's items, item 0 the main stamp and item n sub stamp n, each in its
// item's style, rendered from
// patterns kept compiled between refreshes, each for the day its offset names: the settings
// are read at every refresh, but a pattern compiles again only when its text changed, an
// offset parses again only when its text changed, and the calendar of closed days is made
// again only when the [Holidays] texts changed. Once every stamp has been rendered into, a
// refresh allocates nothing here.
class MenuStamps {
 public:
  static constexpr std::size_t kItems = 1 + kMaxSubPatterns;

  // Until the first refresh the main item holds its pattern's default text, as the menu's
  // design has it, and no sub item is shown. A relative holidays file is looked for in
  // `settingsFolder`.
  explicit MenuStamps(std::filesystem::path settingsFolder = {});

  // Renders the main pattern and the sub patterns the settings count, each for a moment taken
  // as it renders and moved to the item's day, and shows exactly those sub items. The stamps of
  // items no longer shown stay. [Holidays] is read only when a shown item's day needs the
  // calendar.
  void Refresh(const SettingsFile& settings, LocalClock& clock, const FormatContext& format);

  // Renders item `index` into its stamp, for a moment taken now and moved to the item's day,
  // over the calendar kept.
  void Render(std::size_t index, const StampItem& item, LocalClock& clock,
              const FormatContext& format);

  // Makes the calendar of closed days anew when `holidays` differs from what it was made of.
  void UseHolidays(const HolidaySettings& holidays);

  const RenderedStamp& Item(std::size_t index) const { return items_[index]; }
  const std::string& Stamp(std::size_t index) const { return items_[index].stamp; }
  // Sub stamps 1 to this number are shown.
  int ShownSubStamps() const { return shownSubStamps_; }

 private:
  // Reads [Holidays] into the calendar, once a refresh, when item `index`'s day needs it.
  void FollowHolidaysFor(std::size_t index, const SettingsFile& settings, bool& holidaysRead);
  // In the item's style, for the day its offset names, with the fiscal year read last.
  void RenderForDay(std::size_t index, const StampItem& stampItem, LocalClock& clock,
                    const FormatContext& format);

  std::array<StampPattern, kItems> patterns_;
  std::array<StampDay, kItems> days_;
  std::array<RenderedStamp, kItems> items_;
  int shownSubStamps_ = 0;
  // The room of the last item read, so that a refresh of an unchanged file makes no new string.
  StampItem read_;
  std::filesystem::path settingsFolder_;
  // What the calendar was made of, and the room [Holidays] is read into.
  HolidaySettings holidays_;
  HolidaySettings holidaysRead_;
  HolidayCalendar calendar_;
  // [Calendar], read at every refresh: the month fiscal years start in, for 年度 stamps and
  // fiscal day steps.
  CalendarSettings calendarRead_;
  int fiscalYearStart_ = kDefaultFiscalYearStart;
};

}  // namespace koyomaru
