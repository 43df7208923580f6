#include "app/menu_stamps.h"

#include <utility>

#include "calendar/fiscal_year.h"
#include "settings/load_holiday_calendar.h"
#include "settings/stamp_item_style.h"

namespace koyomaru {

MenuStamps::MenuStamps(std::filesystem::path settingsFolder)
    : settingsFolder_(std::move(settingsFolder)) {
  items_[0].stamp = kDefaultPattern;
  items_[0].shown = true;
}

void MenuStamps::Refresh(const SettingsFile& settings, LocalClock& clock,
                         const FormatContext& format) {
  bool holidaysRead = false;
  ReadCalendarSettingsInto(settings, calendarRead_);
  // A month the file does not name counts as April, as the dialog and koyomaru-stamp --check
  // tell the user.
  fiscalYearStart_ =
      FiscalYearStartNamed(calendarRead_.fiscalYearStart).value_or(kDefaultFiscalYearStart);
  ReadMainItemInto(settings, read_);
  days_[0].Set(read_.offset);
  FollowHolidaysFor(0, settings, holidaysRead);
  RenderForDay(0, read_, clock, format);
  const int count = ReadSubCount(settings);
  // Shown one by one as rendered: a refresh that fails halfway leaves shown only stamps that
  // belong to the settings read.
  for (std::size_t i = 1; i < kItems; ++i) items_[i].shown = false;
  shownSubStamps_ = 0;
  for (int n = 1; n <= count; ++n) {
    const auto index = static_cast<std::size_t>(n);
    ReadSubItemInto(settings, n, read_);
    days_[index].Set(read_.offset);
    FollowHolidaysFor(index, settings, holidaysRead);
    RenderForDay(index, read_, clock, format);
    items_[index].shown = true;
    shownSubStamps_ = n;
  }
}

void MenuStamps::Render(std::size_t index, const StampItem& item, LocalClock& clock,
                        const FormatContext& format) {
  days_[index].Set(item.offset);
  RenderForDay(index, item, clock, format);
}

void MenuStamps::UseHolidays(const HolidaySettings& holidays) {
  if (holidays == holidays_) return;
  // What the calendar cannot use (a missing holidays file, closed days that do not parse) the
  // settings dialog and koyomaru-stamp --check report; the menu goes on with the rest.
  calendar_ = LoadHolidayCalendar(holidays, settingsFolder_).calendar;
  holidays_ = holidays;
}

void MenuStamps::FollowHolidaysFor(std::size_t index, const SettingsFile& settings,
                                   bool& holidaysRead) {
  // A file whose items step over no closed day reads no more keys than one without offsets.
  if (holidaysRead || !days_[index].UsesCalendar()) return;
  ReadHolidaySettingsInto(settings, holidaysRead_);
  UseHolidays(holidaysRead_);
  holidaysRead = true;
}

void MenuStamps::RenderForDay(std::size_t index, const StampItem& stampItem, LocalClock& clock,
                              const FormatContext& format) {
  RenderedStamp& item = items_[index];
  const StampDay& day = days_[index];
  StampPattern& kept = patterns_[index];
  kept.Set(stampItem.pattern, format.system);
  kept.SetStyle(StyleOf(stampItem, fiscalYearStart_));
  item.dayName = day.Name();
  // A day that cannot be worked out gives no stamp at all, never today's date. Shift writes
  // the error only when it fails.
  item.error.clear();
  const std::optional<Moment> moment =
      day.Shift(CurrentMoment(clock), calendar_, fiscalYearStart_, item.error);
  if (moment) {
    kept.RenderInto(item.stamp, *moment, format);
  } else {
    item.stamp.clear();
  }
}

}  // namespace koyomaru
