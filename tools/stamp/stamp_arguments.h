#pragma once

#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/moment.h"

namespace koyomaru::stamp {

// A command line that cannot be carried out; the message is one line.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

struct StampArguments {
  std::optional<ClockReading> at;      // the moment to render; now when absent
  std::string locale;                  // empty: the system's
  std::optional<std::string> iniFile;  // read the stamp menu's patterns from it
  std::vector<std::string> patterns;   // as the platform handed them over
  bool help = false;
  bool check = false;  // report the traps of each pattern besides its stamp
};

// koyomaru-stamp [--check] [--at YYYY-MM-DDTHH:MM:SS[.mmm]] [--locale NAME] [--ini FILE]
//                [PATTERN...]
// Arguments that begin with "--" are options and "--" alone ends them; everything else,
// a lone "-" or "-x" included, is a pattern. Throws UsageError.
StampArguments ParseStampArguments(std::span<const std::string_view> arguments);

// "1998-07-15T21:05:03" or "1998-07-15T21:05:03.250"; nullopt for anything else, a date or
// time that a moment cannot hold included.
std::optional<ClockReading> ParseMomentText(std::string_view text);

extern const char kUsage[];

}  // namespace koyomaru::stamp
