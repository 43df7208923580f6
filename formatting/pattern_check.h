#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/moment.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru {

// The most bytes of a pattern that the settings file gives back.
constexpr std::size_t kMaxKeptPatternBytes = 1023;

// The traps of the pattern language: every text is a valid pattern, and these give a stamp
// that is seldom the one meant.
enum class FindingKind {
  kVanishing,       // double-byte characters outside quotes add nothing
  kMonthNotMinute,  // an "m" after an hour is the month because a vanished character came between
  kUnclosedQuote,   // the rest of the pattern is copied as it stands
  kTooLong,         // the settings file keeps the first 1023 bytes
  kStampCut,        // the stamp is cut at 256 bytes
  kNoEra,           // an era token renders nothing: the locale answers no era for the date
};

struct PatternFinding {
  FindingKind kind;
  std::size_t position;  // the byte of the pattern where it begins, from 0
  std::string message;   // short, in the ANSI code page
};

struct PatternCheck {
  std::string stamp;                     // what the pattern gives for the moment
  std::vector<PatternFinding> findings;  // in the order of their positions
  std::optional<std::string> fix;        // the pattern with its vanishing characters quoted
};

// Looks at the steps that render a pattern. The stamp and the cut depend on the moment and on
// the format settings; the other findings on the pattern and the lead bytes alone.
PatternCheck CheckPattern(StampPattern& pattern, Moment moment, const FormatContext& context);
// The same for a pattern compiled for this one call.
PatternCheck CheckPattern(std::string_view pattern, Moment moment, const FormatContext& context,
                          const StampStyle& style = {});

}  // namespace koyomaru
