#pragma once

#include <string>

#include "formatting/pattern_check.h"

namespace koyomaru::stamp {

// What --check prints for one pattern, in code page 932: the stamp on a line of its own, then
// each finding indented, with the byte it begins at counted from 1, then the suggested fix.
std::string CheckReport(const PatternCheck& check);

}  // namespace koyomaru::stamp
