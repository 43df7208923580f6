#pragma once

#include <string>
#include <string_view>

#include "formatting/moment.h"
#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::stamp {

// What --check finds in a pattern: the traps of the pattern itself and, since the command is
// where a pattern is tried on this machine's locale, the era tokens that render nothing here.
PatternCheck CheckStampPattern(StampPattern& pattern, Moment moment, const FormatContext& context);

// What --check prints for one pattern, in code page 932: the stamp on a line of its own, then
// each finding indented, with the byte it begins at counted from 1, then the suggested fix.
std::string CheckReport(const PatternCheck& check);

}  // namespace koyomaru::stamp
