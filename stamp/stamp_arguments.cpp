#include "stamp/stamp_arguments.h"

#include <utility>

#include "base/ascii.h"
#include "base/cp932_text.h"
#include "base/errors.h"
#include "days/day_expression.h"
#include "formatting/stamp_style.h"
#include "settings/calendar_settings.h"

namespace koyomaru::stamp {
namespace {

// The number written by exactly `digits` decimal digits at `at`, or -1.
int Digits(std::string_view text, std::size_t at, std::size_t digits) {
  if (text.size() < at + digits) return -1;
  return static_cast<int>(AsciiNumber(text.substr(at, digits)).value_or(-1));
}

std::string_view ValueOf(std::span<const std::string_view> arguments, std::size_t& index) {
  if (index + 1 >= arguments.size()) {
    throw UsageError(Problem::kNeedsValue, std::string(arguments[index]));
  }
  return arguments[++index];
}

bool IsHelp(std::string_view argument) {
  return argument == "--help" || argument == "-h" || argument == "/?";
}

std::string EnglishMessage(Problem problem, const std::string& detail) {
  std::string message(ProblemTemplate(problem, MessageLanguage::kEnglish));
  const std::size_t slot = message.find("%s");
  if (slot != std::string::npos) message.replace(slot, 2, detail);
  return message;
}

// The canonical text of --offset's day expression; a Japanese name is read as a person types
// it. Blanks alone are today, as an empty Offset= is in the settings file, so that a script
// may pass its variable through whether it is set or not.
std::string OffsetOf(std::string_view argument) {
  // What code page 932 lacks becomes "?", which no step is, and the refusal shows it.
  const std::string text = Cp932FromUtf8(argument).bytes;
  if (TrimBlanks(text).empty()) return {};
  ParsedDayExpression parsed = ParseDayExpression(text);
  if (!parsed.expression) throw UsageError(Problem::kBadOffset, Utf8FromCp932(parsed.error));
  return parsed.expression->Canonical();
}

// A --digits value that names a digit style; blanks alone are ASCII, as --offset's are today.
std::string DigitsOf(std::string_view argument) {
  if (!DigitStyleNamed(argument)) throw UsageError(Problem::kBadDigits, std::string(argument));
  return std::string(TrimBlanks(argument));
}

// A --fiscal-start month; blanks alone leave the file's, or April.
std::optional<int> FiscalYearStartOf(std::string_view argument) {
  if (TrimBlanks(argument).empty()) return std::nullopt;
  const std::optional<int> month = FiscalYearStartNamed(argument);
  if (!month) throw UsageError(Problem::kBadFiscalStart, std::string(argument));
  return month;
}

// The option that styles each pattern, if one was given: the file's items have their own.
std::optional<std::string_view> ItemStyleOption(const StampArguments& parsed) {
  if (!parsed.digits.empty()) return "--digits";
  if (parsed.gannen) return "--gannen";
  if (parsed.fiscalYear) return "--fiscal-year";
  return std::nullopt;
}

}  // namespace

UsageError::UsageError(Problem problem, std::string detail)
    : std::runtime_error(EnglishMessage(problem, detail)),
      problem_(problem),
      detail_(std::move(detail)) {}

std::optional<ClockReading> ParseMomentText(std::string_view text) {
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

std::optional<int> ParseYearText(std::string_view text) {
  if (text.empty() || text.size() > 4) return std::nullopt;
  const int year = Digits(text, 0, text.size());
  if (year < 1) return std::nullopt;
  return year;
}

StampArguments ParseStampArguments(std::span<const std::string_view> arguments,
                                   bool consoleClosesOnExit) {
  StampArguments parsed;
  parsed.help = arguments.empty() && consoleClosesOnExit;
  bool options = true;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string_view argument = arguments[i];
    if (options && IsHelp(argument)) {
      parsed.help = true;
    } else if (!options || !argument.starts_with("--")) {
      parsed.patterns.emplace_back(argument);
    } else if (argument == "--") {
      options = false;
    } else if (argument == "--version") {
      parsed.version = true;
    } else if (argument == "--check") {
      parsed.check = true;
    } else if (argument == "--at") {
      const std::string_view value = ValueOf(arguments, i);
      parsed.at = ParseMomentText(value);
      if (!parsed.at) {
        throw UsageError(Problem::kBadMoment, std::string(value));
      }
    } else if (argument == "--locale") {
      parsed.locale = ValueOf(arguments, i);
    } else if (argument == "--ini") {
      parsed.iniFile = std::string(ValueOf(arguments, i));
    } else if (argument == "--offset") {
      parsed.offset = OffsetOf(ValueOf(arguments, i));
    } else if (argument == "--digits") {
      parsed.digits = DigitsOf(ValueOf(arguments, i));
    } else if (argument == "--gannen") {
      parsed.gannen = true;
    } else if (argument == "--fiscal-year") {
      parsed.fiscalYear = true;
    } else if (argument == "--fiscal-start") {
      parsed.fiscalYearStart = FiscalYearStartOf(ValueOf(arguments, i));
    } else if (argument == "--date") {
      parsed.date = std::string(ValueOf(arguments, i));
    } else if (argument == "--between") {
      const std::string_view first = ValueOf(arguments, i);
      parsed.between = {std::string(first), std::string(ValueOf(arguments, i))};
    } else if (argument == "--holidays") {
      const std::string_view value = ValueOf(arguments, i);
      parsed.holidaysYear = ParseYearText(value);
      if (!parsed.holidaysYear) throw UsageError(Problem::kBadYear, std::string(value));
    } else {
      throw UsageError(Problem::kUnknownOption, std::string(argument));
    }
  }
  if (parsed.help || parsed.version) return parsed;
  const std::optional<std::string_view> styleOption = ItemStyleOption(parsed);
  if (parsed.holidaysYear) {
    if (!parsed.patterns.empty() || parsed.offset || parsed.at || styleOption ||
        parsed.fiscalYearStart || parsed.date || parsed.between) {
      throw UsageError(Problem::kHolidaysWithStamps);
    }
    return parsed;
  }
  if (parsed.between) {
    // --at stays: it is the today of a month and day written alone.
    if (!parsed.patterns.empty() || parsed.offset || styleOption || parsed.fiscalYearStart ||
        parsed.date) {
      throw UsageError(Problem::kBetweenWithStamps);
    }
    return parsed;
  }
  // With an option for the patterns the file gives the closed days and the fiscal year alone;
  // without, its items.
  const bool patternOptions = parsed.offset || styleOption || parsed.fiscalYearStart;
  if (parsed.iniFile && !patternOptions && !parsed.patterns.empty()) {
    throw UsageError(Problem::kIniWithPatterns);
  }
  if (parsed.iniFile && parsed.patterns.empty()) {
    if (parsed.offset) throw UsageError(Problem::kOffsetWithMenu);
    if (styleOption) throw UsageError(Problem::kStyleWithMenu, std::string(*styleOption));
  }
  if (!parsed.iniFile && parsed.patterns.empty()) throw UsageError(Problem::kNothingToRender);
  return parsed;
}

}  // namespace koyomaru::stamp
