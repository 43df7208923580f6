#include "stamp/stamp_render.h"

#include <optional>

#include "calendar/civil_days.h"
#include "days/stamp_day.h"
#include "settings/stamp_item_style.h"
#include "stamp/stamp_check.h"

namespace koyomaru::stamp {
namespace {

int YearOf(Moment moment) { return CivilDateOf(SplitOf(moment).dayNumber).year; }

// What --check says about the day an item is of: why there is none, or that the closed days
// it steps over may be wrong. A plain move by days, weeks, months or years is exact whatever
// the year, so it has nothing to say.
std::vector<std::string> DayFindings(const StampDay& day, Moment now,
                                     const std::optional<Moment>& shifted, const std::string& error,
                                     const HolidayCalendar& calendar) {
  if (!shifted) return {error};
  if (!day.UsesCalendar()) return {};
  std::optional<std::string> uncertain =
      UncertainYearsFinding(calendar, YearOf(now), YearOf(*shifted));
  if (!uncertain) return {};
  return {std::move(*uncertain)};
}

}  // namespace

void SetItemPattern(StampPattern& pattern, const StampItem& item, int fiscalYearStart,
                    const SystemLocale& system) {
  pattern.Set(item.pattern, system);
  pattern.SetStyle(StyleOf(item, fiscalYearStart));
}

RenderedStamps RenderStamps(std::span<const ItemToRender> items, Moment now,
                            const HolidayCalendar& calendar, int fiscalYearStart,
                            const FormatContext& context, bool check) {
  RenderedStamps rendered;
  for (const ItemToRender& entry : items) {
    const auto& [item, section] = entry;
    StampDay day;
    day.Set(item.offset);
    std::string error;
    const std::optional<Moment> shifted = day.Shift(now, calendar, fiscalYearStart, error);
    // Compiled once, then rendered or checked from the same steps.
    StampPattern compiled;
    SetItemPattern(compiled, item, fiscalYearStart, context.system);
    if (check) {
      const std::vector<std::string> dayFindings = DayFindings(day, now, shifted, error, calendar);
      // The pattern's own traps are told even when there is no day; its stamp is not, since
      // the menu copies nothing then.
      PatternCheck patternCheck = CheckStampPattern(compiled, shifted.value_or(now), context);
      if (!shifted) patternCheck.stamp.clear();
      const std::vector<std::string> keyFindings = ItemKeyFindings(entry);
      rendered.found = rendered.found || !dayFindings.empty() || !keyFindings.empty() ||
                       !patternCheck.findings.empty();
      rendered.text += CheckReport(patternCheck, dayFindings, keyFindings);
    } else if (shifted) {
      rendered.text += compiled.Render(*shifted, context);
      rendered.text += '\n';
    } else {
      rendered.text += '\n';
      rendered.errors.push_back((section.empty() ? "--offset" : "[" + section + "] Offset") + ": " +
                                error);
    }
  }
  return rendered;
}

}  // namespace koyomaru::stamp
