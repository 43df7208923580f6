#pragma once

#include <array>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "calendar/moment.h"
#include "stamp/stamp_messages.h"

namespace koyomaru::stamp {

// A command line that cannot be carried out: what is wrong, and the argument it is about, as
// the platform handed it over (UTF-8), or why the argument is wrong, in UTF-8 too. what() is
// the English message, for a reader of the code.
class UsageError : public std::runtime_error {
 public:
  UsageError(Problem problem, std::string detail = {});

  Problem problem() const { return problem_; }
  const std::string& detail() const { return detail_; }

 private:
  Problem problem_;
  std::string detail_;
};

struct StampArguments {
  std::optional<ClockReading> at;      // the moment to render; now when absent
  std::string locale;                  // empty: the system's
  std::optional<std::string> iniFile;  // read the stamp menu's patterns from it
  std::vector<std::string> patterns;   // as the platform handed them over
  // The day the patterns are rendered for, as the canonical text of its day expression (the
  // empty text is today); with it, --ini gives only the closed days of business-day steps.
  std::optional<std::string> offset;
  std::optional<int> holidaysYear;  // list that year's holidays instead of rendering stamps
  // The text of --date, as the platform handed it over: the patterns are rendered for the day
  // read from it (--offset counting from it).
  std::optional<std::string> date;
  // The texts of --between: print how far the day of the second is from that of the first
  // instead of rendering stamps.
  std::optional<std::array<std::string, 2>> between;
  // How the patterns' numbers and years are written, as an item's Digits, Gannen and FiscalYear
  // keys say it: the digit style as given (a name DigitStyleNamed knows; empty for ASCII).
  std::string digits;
  bool gannen = false;
  bool fiscalYear = false;
  // The month fiscal years start in, 1-12, over the one of --ini's [Calendar].
  std::optional<int> fiscalYearStart;
  bool help = false;
  bool version = false;
  bool check = false;  // report the traps of each pattern besides its stamp
};

// koyomaru-stamp [--check] [--at YYYY-MM-DDTHH:MM:SS[.mmm]] [--locale NAME] [--fiscal-start M]
//                [--ini FILE] [PATTERN...]
// koyomaru-stamp [--check] [--at ...] [--locale NAME] [--ini FILE] [--offset EXPR]
//                [--digits full|kanji|daiji] [--gannen] [--fiscal-year] [--fiscal-start M]
//                PATTERN...
// koyomaru-stamp [--check] [--ini FILE] --holidays YEAR
// koyomaru-stamp [--check] [--at ...] [--ini FILE] --between TEXT TEXT
// --date TEXT goes with either of the first two forms.
// With PATTERNs, --ini lends them its [Holidays] and [Calendar] and needs an option for them
// (--offset, --digits, --gannen, --fiscal-year, --fiscal-start) to say so; without, its items
// are rendered with their own keys, and only --fiscal-start applies to them.
// Arguments that begin with "--" are options, and so are "-h" and "/?", the help of other
// commands; "--" alone ends them. Everything else, a lone "-" or "-x" included, is a pattern.
// No arguments at all ask for help from a console that closes with the command (a start from
// Explorer), since nothing else could be meant there. Throws UsageError.
StampArguments ParseStampArguments(std::span<const std::string_view> arguments,
                                   bool consoleClosesOnExit = false);

// "1998-07-15T21:05:03" or "1998-07-15T21:05:03.250"; nullopt for anything else, a date or
// time that a moment cannot hold included.
std::optional<ClockReading> ParseMomentText(std::string_view text);

// A year from 1 to 9999 in decimal digits; nullopt for anything else.
std::optional<int> ParseYearText(std::string_view text);

}  // namespace koyomaru::stamp
