#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/moment.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru {

// The top-level walk of a pattern told step by step, for those who want to know which bytes of
// a pattern give which bytes of its stamp: the pattern check and its fuzz target. The renderer
// keeps its own walk, tuned for speed; the fuzz target proves that the two agree.

enum class StepKind {
  kCopied,    // one byte that stands for itself, or a separator
  kVanished,  // a double-byte character outside quotes, or a lead byte at the end: adds nothing
  kLiteral,   // a quoted literal, its quotes included
  kToken,     // a run of a letter with a meaning, or an "a" that begins a marker or day name
};

struct PatternStep {
  StepKind kind = StepKind::kCopied;
  std::size_t begin = 0;  // the bytes of the pattern that the step takes
  std::size_t end = 0;
  std::string output;  // what the step appends, before the 256-byte cut
  // A literal that runs to the end of the pattern because its quote is never closed.
  bool unclosed = false;
  // An "m" run that gives the month only because a vanished character stands between it and
  // an hour: with that character quoted it would give the minute.
  bool monthAfterVanished = false;
};

// The steps of the walk over `pattern` (up to its first NUL) for `moment`. An empty pattern has
// no steps, although it renders as "C".
std::vector<PatternStep> PatternSteps(std::string_view pattern, Moment moment,
                                      const FormatContext& context);

}  // namespace koyomaru
