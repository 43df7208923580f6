#pragma once

#include <string_view>
#include <vector>

#include "calendar/moment.h"
#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru {

// The era tokens (runs of g or e) of a pattern that render nothing for `moment`, one finding
// each: without an era calendar in the locale they vanish without a trace, and the stamp
// reads as a plain Western date short of its era. Kept apart from CheckPattern because the
// answer depends on the locale of the machine the pattern is tried on, not on the pattern.
std::vector<PatternFinding> EraFindings(StampPattern& pattern, Moment moment,
                                        const FormatContext& context);
// The same for a pattern compiled for this one call.
std::vector<PatternFinding> EraFindings(std::string_view pattern, Moment moment,
                                        const FormatContext& context);

}  // namespace koyomaru
