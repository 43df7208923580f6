/*
 * Turns the command line into a StampArguments in one left-to-right pass, then checks how the
 * options combine once all of them are known. An option that takes a value moves the pass's own
 * index forward, and the --at text goes through fixed-column parsing and a trial encoding. A
 * command line that cannot be used leaves as a UsageError.
 */
#include "tools/stamp/stamp_arguments.h"

#include "base/errors.h"

namespace koyomaru::stamp {
namespace {

// The number written by exactly `digits` decimal digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
  // Signs and spaces are refused like any other non-digit: "07" gives 7, while "+7" and " 7" give
  // -1.
  if (text.size() < at + digits) return -1;
  int value = 0;
  for (std::size_t i = at; i < at + digits; ++i) {
    if (text[i] < '0' || text[i] > '9') return -1;
    value = value * 10 + (text[i] - '0');
  }
  return value;
}

std::string_view ValueOf(std::span<const std::string_view> arguments, std::size_t& index) {
  if (index + 1 >= arguments.size()) {
    throw UsageError(std::string(arguments[index]) + " needs a value");
  }
  // Moves the caller's loop index onto the value, so that its next step goes past it. The value is
  // taken as it stands: "--ini --check" names a file "--check".
  return arguments[++index];
}

}  // namespace

const char kUsage[] =
    "usage: koyomaru-stamp [--check] [--at YYYY-MM-DDTHH:MM:SS[.mmm]] [--locale NAME] "
    "[--ini FILE] [PATTERN...]";

std::optional<ClockReading> ParseMomentText(std::string_view text) {
  // The length is settled first because the fixed positions below, up to 16 or 19, are read
  // without a further bounds check.
  if (text.size() != 19 && text.size() != 23) return std::nullopt;
  if (text[4] != '-' || text[7] != '-' || text[10] != 'T' || text[13] != ':' || text[16] != ':') {
    return std::nullopt;
  }
  if (text.size() == 23 && text[19] != '.') return std::nullopt;
  const ClockReading reading{
      CivilDate{Digits(text, 0, 4), Digits(text, 5, 2), Digits(text, 8, 2)},
      TimeOfDay{Digits(text, 11, 2), Digits(text, 14, 2), Digits(text, 17, 2),
                text.size() == 23 ? Digits(text, 20, 3) : 0}};
  try {
    EncodeMoment(reading);  // a failed digit is -1, which no moment holds either
  } catch (const EConvertError&) {
    return std::nullopt;
  }
  return reading;
}

StampArguments ParseStampArguments(std::span<const std::string_view> arguments) {
  StampArguments parsed;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (!options || !argument.starts_with("--")) {
      parsed.patterns.emplace_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "--help") {
      parsed.help = true;
    } else if (argument == "--check") {
      parsed.check = true;
    } else if (argument == "--at") {
      const std::string_view value = ValueOf(arguments, i);
      parsed.at = ParseMomentText(value);
      if (!parsed.at) {
        throw UsageError("--at wants a date and time as YYYY-MM-DDTHH:MM:SS[.mmm]: " +
                         std::string(value));
      }
    } else if (argument == "--locale") {
      parsed.locale = ValueOf(arguments, i);
    } else if (argument == "--ini") {
      parsed.iniFile = std::string(ValueOf(arguments, i));
    } else {
      throw UsageError("unknown option " + std::string(argument));
    }
  }
  // Returned before the checks below, so --help needs no pattern; an unknown option beside it has
  // already thrown in the loop.
  if (parsed.help) return parsed;
  if (parsed.iniFile && !parsed.patterns.empty()) {
    throw UsageError("--ini reads the patterns from the file; give no PATTERN with it");
  }
  if (!parsed.iniFile && parsed.patterns.empty()) {
    throw UsageError("nothing to render: give a PATTERN or --ini FILE");
  }
  return parsed;
}

}  // namespace koyomaru::stamp
