#pragma once

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace koyomaru {

// What one step of a compiled pattern adds to the stamp.
enum class StepAction : std::uint8_t {
  kText,      // bytes that stand for themselves: copied bytes and quoted literals
  kVanished,  // a double-byte character outside quotes, or a lead byte at the end: adds nothing
  kDateSeparator,
  kTimeSeparator,
  kYear,  // 2 digits: the year modulo 100; 4: the whole year
  kMonth,
  kShortMonthName,
  kLongMonthName,
  kDay,
  kShortDayName,
  kLongDayName,
  kHour,
  kMinute,
  kSecond,
  kShortDate,  // the compound patterns of the format settings, expanded one level down
  kLongDate,
  kShortTime,
  kLongTime,
  kDateAndTime,  // "c"
  kEraName,      // 1 digit: the short form the language gives; 2: the whole name
  kEraYear,      // 1 digit: without a leading zero; 2: two digits; 4: the service's full form
  // "AM/PM" or "A/P": `digits` letters of the pattern's own for each half of the day, in the
  // step's text the morning's and then the afternoon's.
  kAmPmLetters,
  kAmPmMarker,  // "AMPM": the markers of the format settings
};

struct PatternStep {
  StepAction action = StepAction::kText;
  std::uint8_t digits = 0;  // the least number of digits, or the form of a name
  bool twelveHour = false;  // an hour written in the 12-hour form
  bool unclosed = false;    // a literal whose quote is never closed runs to the pattern's end
  // An "m" run that gives the month only because a vanished character stands between it and an
  // hour: with that character quoted it would give the minute.
  bool monthAfterVanished = false;
  std::uint32_t begin = 0;  // the bytes of the pattern that the step takes
  std::uint32_t end = 0;
  std::uint32_t textBegin = 0;  // kText and kAmPmLetters: the step's bytes in the compiled text
  std::uint32_t textSize = 0;
};

// The pattern given to the formatter renders "C" when it is empty; a compound pattern of the
// format settings renders nothing then.
enum class PatternLevel : std::uint8_t { kStamp, kCompound };

// A pattern walked once into the steps that render it and that the pattern check inspects. Which
// letter is a token, what a run means, whether an hour is in the 12-hour form and which bytes
// vanish depend on the pattern and the lead bytes alone; what the steps append is looked up in
// the format settings, the moment and the calendar when they run.
class CompiledPattern {
 public:
  // Walks `pattern` (up to its first NUL) unless it is what this already holds for the same
  // lead bytes and level. Returns whether it walked. Keeps its memory for the next pattern.
  bool Compile(std::string_view pattern, const std::bitset<256>& leadBytes, PatternLevel level);

  // The pattern as given, and up to its first NUL: what the steps' positions count in.
  std::string_view Source() const { return source_; }
  std::string_view Walked() const { return std::string_view(source_).substr(0, walkedSize_); }
  const std::vector<PatternStep>& Steps() const { return steps_; }
  const std::bitset<256>& LeadBytes() const { return leadBytes_; }
  std::string_view TextOf(const PatternStep& step) const {
    return std::string_view(text_).substr(step.textBegin, step.textSize);
  }
  // The bytes of the text steps and the am/pm letters, in step order.
  std::string_view Text() const { return text_; }

 private:
  std::string source_;  // as given, NULs and all
  std::bitset<256> leadBytes_;
  PatternLevel level_ = PatternLevel::kStamp;
  bool compiled_ = false;
  std::size_t walkedSize_ = 0;
  std::string text_;  // the bytes of the text steps and the am/pm letters, in step order
  std::vector<PatternStep> steps_;
};

}  // namespace koyomaru
