#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/system_locale.h"
#include "calendar/civil_days.h"
#include "calendar/moment.h"
#include "calendar/weekday.h"
#include "formatting/calendar_service.h"
#include "formatting/compiled_pattern.h"
#include "formatting/era_answers.h"
#include "formatting/format_settings.h"
#include "formatting/stamp_style.h"

namespace koyomaru {

constexpr std::size_t kMaxStampBytes = 256;

// What a rendering reads and does not own. The program keeps one of each for the whole
// process and the locale load fills them.
struct FormatContext {
  const FormatSettings& settings;
  const SystemLocale& system;
  CalendarService& calendar;
};

// A pattern kept compiled, for those who render it again and again: the menu twice a second,
// the settings dialog's preview every second. The compound patterns of the format settings that
// it brings in are kept compiled too, and compiled again when the locale changes them.
class StampPattern {
 public:
  // Compiles again only when the text or the lead bytes differ from the last call's. Returns
  // whether it compiled.
  bool Set(std::string_view pattern, const SystemLocale& system);
  // How the numbers and years are written from the next rendering on; the default is the
  // pattern's own output.
  void SetStyle(const StampStyle& style) { style_ = style; }
  const StampStyle& Style() const { return style_; }

  // Replaces the content of `stamp`; once `stamp` has been rendered into, allocates nothing.
  void RenderInto(std::string& stamp, Moment moment, const FormatContext& context);
  std::string Render(Moment moment, const FormatContext& context);

  // What the step at `index` of the compiled steps appends, before the 256-byte cut of the
  // stamp: all of a literal, and anything else as the step renders alone.
  std::string RenderStep(std::size_t index, Moment moment, const FormatContext& context);

  const CompiledPattern& Compiled() const { return pattern_; }

 private:
  template <bool kStyled>
  friend class Execution;
  struct DayFields {
    CivilDate date;
    Weekday weekday = kSunday;
  };

  // The day of the stamp before: a kept pattern renders the same day all day long, so a moment
  // of that day needs neither the division into days nor its date worked out again.
  struct KeptDay {
    std::int64_t number = 0;
    std::int64_t firstMillisecond = 0;
    DayFields fields{CivilDateOf(0), WeekdayOf(0)};
  };

  // The pattern with the separators of `settings` written in.
  const CompiledPattern& Prepared(const FormatSettings& settings);
  const CompiledPattern& Compound(StepAction action, const FormatContext& context);
  // Where `milliseconds` (as MillisecondsOf) falls in its day, which becomes the kept day.
  std::uint32_t MillisecondOfDay(std::int64_t milliseconds) {
    const std::uint64_t intoDay = static_cast<std::uint64_t>(milliseconds) -
                                  static_cast<std::uint64_t>(day_.firstMillisecond);
    if (intoDay < kMillisecondsPerDay) return static_cast<std::uint32_t>(intoDay);
    return ChangeDay(milliseconds);
  }
  std::uint32_t ChangeDay(std::int64_t milliseconds);

  CompiledPattern pattern_;
  std::array<CompiledPattern, 4> compounds_;  // short and long date, short and long time
  KeptDay day_;
  EraAnswers eras_;
  // Those of the fiscal year's first day, for the era a fiscal year began in.
  EraAnswers fiscalEras_;
  StampStyle style_;
};

// Renders a pattern for a moment into a stamp of at most 256 bytes. Never fails: every text is
// a valid pattern. Compiles the pattern for this one call.
std::string RenderPattern(std::string_view pattern, Moment moment, const FormatContext& context,
                          const StampStyle& style = {});

}  // namespace koyomaru
