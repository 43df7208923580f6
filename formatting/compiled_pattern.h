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
  // A step that acts is followed, in the rendering, by the bytes of the literals and separators
  // up to the next step that acts, which come right after its own bytes in the compiled text and
  // go in in one go; `next` is where the rendering goes on. The first step carries those before
  // the first step that acts, its own bytes among them.
  std::uint32_t next = 0;
  std::uint32_t tailBegin = 0;
  std::uint32_t tailSize = 0;
  // The step's bytes in the compiled text: a literal's, a separator's, the am/pm letters.
  std::uint32_t textBegin = 0;
  std::uint32_t textSize = 0;
  std::uint32_t begin = 0;  // the bytes of the pattern that the step takes
  std::uint32_t end = 0;
};

// What a rendering works out from the moment before its steps run.
enum MomentFields : std::uint8_t {
  kDateFields = 1,  // the date and the weekday
  kTimeFields = 2,
  kEraAnswers = 4,  // the calendar service's answers for the date
  kAllFields = kDateFields | kTimeFields | kEraAnswers,
};

// The pattern given to the formatter renders "C" when it is empty; a compound pattern of the
// format settings renders nothing then.
enum class PatternLevel : std::uint8_t { kStamp, kCompound };

// A pattern walked once into the steps that render it and that the pattern check inspects. Which
// letter is a token, what a run means, whether an hour is in the 12-hour form and which bytes
// vanish depend on the pattern and the lead bytes alone; what the steps append is looked up in
// the format settings, the moment and the calendar when they run, but for the separators, which
// are written into the compiled text when the format settings' separators change.
//
// A stamp is a handful of steps, and each step that acts costs about as much as the bytes it
// writes, so the rendering runs only the steps that act, each followed by the literals and
// separators up to the next one. A separator that is a lead byte acts on its own, since a run
// would take it and the byte after it as one character at the 256-byte cut; text steps hold
// whole characters, so a run of them is cut where the steps one by one would be.
class CompiledPattern {
 public:
  // Walks `pattern` (up to its first NUL) unless it is what this already holds for the same
  // lead bytes and level. Returns whether it walked. Keeps its memory for the next pattern.
  bool Compile(std::string_view pattern, const std::bitset<256>& leadBytes, PatternLevel level);

  // Writes the separators into the compiled text and links the steps that act, unless done for
  // the same separators since the last walk. Call before rendering.
  void UseSeparators(char dateSeparator, char timeSeparator) {
    if (!linked_ || dateSeparator != dateSeparator_ || timeSeparator != timeSeparator_) {
      Link(dateSeparator, timeSeparator);
    }
  }

  // The pattern as given, and up to its first NUL: what the steps' positions count in.
  std::string_view Source() const { return source_; }
  std::string_view Walked() const { return std::string_view(source_).substr(0, walkedSize_); }
  const std::vector<PatternStep>& Steps() const { return steps_; }
  std::string_view TextOf(const PatternStep& step) const {
    return std::string_view(text_).substr(step.textBegin, step.textSize);
  }
  // The bytes of the steps, in step order.
  std::string_view Text() const { return text_; }
  // MomentFields: what the steps read of the moment. A compound token reads everything, since
  // the compound patterns may change before any rendering.
  std::uint8_t FieldsRead() const { return fieldsRead_; }

 private:
  void Link(char dateSeparator, char timeSeparator);

  std::string source_;  // as given, NULs and all
  std::bitset<256> leadBytes_;
  PatternLevel level_ = PatternLevel::kStamp;
  bool compiled_ = false;
  bool linked_ = false;
  char dateSeparator_ = 0;
  char timeSeparator_ = 0;
  std::size_t walkedSize_ = 0;
  std::string text_;
  std::vector<PatternStep> steps_;
  std::uint8_t fieldsRead_ = 0;
};

}  // namespace koyomaru
