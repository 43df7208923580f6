#pragma once

#include <string>
#include <string_view>

namespace koyomaru::stamp {

// The language of the command's own words: usage, refusals, the prompt before closing. What
// --check finds stays Japanese, as the settings dialog says it.
enum class MessageLanguage { kEnglish, kJapanese };

// Japanese for a POSIX locale name of Japanese ("ja", "ja_JP.UTF-8", "ja_JP.eucJP@x"), English
// for every other name, the empty one included.
MessageLanguage LanguageOfLocaleName(std::string_view name);

// The name that decides the language of messages: LC_ALL, then LC_MESSAGES, then LANG, the
// first that is set and not empty; each argument is the variable's value or null.
std::string_view MessageLocaleName(const char* lcAll, const char* lcMessages, const char* lang);

// Japanese under code page 932, the ANSI code page of a Japanese Windows.
MessageLanguage LanguageOfCodePage(unsigned codePage);

// What went wrong with a command line; each is said in one line.
enum class Problem {
  kNeedsValue,          // detail: the option
  kBadMoment,           // detail: the value of --at
  kUnknownOption,       // detail: the option
  kIniWithPatterns,     //
  kNothingToRender,     //
  kNotShiftJis,         // detail: the pattern
  kUnknownLocale,       // detail: the name
  kIniMissing,          // detail: the file as named
  kIniUnreadable,       // detail: the file as named
  kOutputLost,          // detail: the system's reason
  kBadOffset,           // detail: why, naming the step
  kOffsetWithMenu,      //
  kBadYear,             // detail: the value of --holidays
  kHolidaysWithStamps,  //
  kBadDigits,           // detail: the value of --digits
  kBadFiscalStart,      // detail: the value of --fiscal-start
  kStyleWithMenu,       // detail: the option
  kBadDate,             // detail: the option, the text and why no day reads from it
  kBetweenWithStamps,   //
};

// The message for a problem in code page 932, with "%s" where its detail goes (at most once).
std::string_view ProblemTemplate(Problem problem, MessageLanguage language);

// The help text in code page 932, lines ended by "\n".
std::string_view UsageText(MessageLanguage language);

// Said before waiting for a key in a console that closes with the command.
std::string_view PressAnyKeyText(MessageLanguage language);

}  // namespace koyomaru::stamp
