/*
 * Turns a pattern into a list of steps in two passes. Compile walks the pattern once and appends
 * the steps, their fixed bytes in one shared text, and the set of moment fields they read. Link
 * then writes the separators into that text and chains the steps, so that a rendering jumps from
 * one acting step to the next and takes the plain bytes between them as one block. This works
 * because each step's bytes are appended in step order. A new walk undoes the link, so linking has
 * to come again before rendering.
 */
#include "formatting/compiled_pattern.h"

#include <algorithm>

#include "formatting/pattern_scan.h"

namespace koyomaru {
namespace {

// The one walk of the pattern language. It settles everything that the walk itself decides:
// the last letter (month or minute), the 12-hour flag, runs and their counts, literals and the
// bytes that vanish.
class PatternWalk {
 public:
  // The walk only appends to text and steps and only adds bits to fieldsRead, so the caller clears
  // all three first.
  PatternWalk(std::string_view pattern, const SystemLocale& system, std::string& text,
              std::vector<PatternStep>& steps, std::uint8_t& fieldsRead)
      : pattern_(pattern), system_(system), text_(text), steps_(steps), fieldsRead_(fieldsRead) {}

  void Walk() {
    std::size_t at = 0;
    while (at < pattern_.size()) {
      const auto byte = static_cast<unsigned char>(pattern_[at]);
      // Lead bytes are tested before the class table, since the table judges one byte at a time.
      // With "h", a double-byte character and "m", the zeroed last letter makes the m run a month,
      // while quotedLastLetter_ still holds 'H'.
      if (system_.IsLeadByte(byte)) {
        lastLetter_ = 0;  // a quoted character would leave the last letter as it was
        at = Push(StepAction::kVanished, 0, at, at + CharacterWidth(pattern_, at, system_));
        continue;
      }
      const ByteClass& byteClass = kByteClasses[byte];
      switch (byteClass.role) {
        case ByteRole::kCopyLetter:
          // A copied letter takes the place of an earlier hour, so an m run after it gives the
          // month. Separators, quotes and kCopy bytes leave the last letter alone, which is why
          // "h:mm" still gives the minute.
          lastLetter_ = quotedLastLetter_ = byteClass.letter;
          at = Text(at, at + 1, pattern_.substr(at, 1));
          break;
        case ByteRole::kCopy:
          at = Text(at, at + 1, pattern_.substr(at, 1));
          break;
        case ByteRole::kDateSeparator:
          at = Separator(StepAction::kDateSeparator, at);
          break;
        case ByteRole::kTimeSeparator:
          at = Separator(StepAction::kTimeSeparator, at);
          break;
        case ByteRole::kQuote:
          at = Literal(at);
          break;
        case ByteRole::kMarker:
          // This happens even when no marker is found and the letter is merely copied.
          lastLetter_ = quotedLastLetter_ = 'A';
          at = MarkerOrDayName(at);
          break;
        case ByteRole::kRunToken:
          at = Run(at, byteClass);
          break;
      }
    }
  }

 private:
  // Call this before appending the step's bytes, since textBegin is the size of the text at that
  // moment. The reference holds only until the next step is added.
  PatternStep& Add(StepAction action, std::size_t begin, std::size_t end) {
    PatternStep& step = steps_.emplace_back();
    step.action = action;
    step.begin = static_cast<std::uint32_t>(begin);
    step.end = static_cast<std::uint32_t>(end);
    step.textBegin = static_cast<std::uint32_t>(text_.size());
    return step;
  }

  // A step whose bytes are looked up when it runs; `reads` (MomentFields) is what it reads.
  std::size_t Push(StepAction action, std::uint8_t reads, std::size_t begin, std::size_t end,
                   int digits = 0) {
    Add(action, begin, end).digits = static_cast<std::uint8_t>(digits);
    fieldsRead_ |= reads;
    return end;
  }

  // The separator's byte is written in when the format settings' separators are known.
  std::size_t Separator(StepAction action, std::size_t at) {
    // The placeholder byte keeps the offsets of later steps fixed, so Link can change a separator
    // in place without another walk.
    Add(action, at, at + 1).textSize = 1;
    text_ += '\0';
    return at + 1;
  }

  std::size_t Text(std::size_t begin, std::size_t end, std::string_view bytes) {
    PatternStep& step = Add(StepAction::kText, begin, end);
    step.textSize = static_cast<std::uint32_t>(bytes.size());
    text_ += bytes;
    return end;
  }

  std::size_t Literal(std::size_t open) {
    // A closed literal takes its quotes but doesn't add them: a quoted "at" takes four bytes of
    // the pattern and gives two of text. An unclosed one takes everything to the end.
    const std::size_t close = LiteralEnd(pattern_, open, system_);
    const bool closed = close < pattern_.size();
    Text(open, closed ? close + 1 : close, pattern_.substr(open + 1, close - open - 1));
    steps_.back().unclosed = !closed;
    return steps_.back().end;
  }

  // Two bytes of "AM/PM" or one of "A/P" for each half of the day, as the pattern writes them.
  std::size_t AmPmLetters(std::size_t at, std::size_t length, std::size_t afternoon,
                          std::size_t letters) {
    // "AM/PM" is cut at offsets 0 and 3 into "AMPM", and "A/P" at 0 and 2 into "AP", so each half
    // of the day is found by `digits` alone.
    PatternStep& step = Add(StepAction::kAmPmLetters, at, at + length);
    fieldsRead_ |= kTimeFields;
    step.digits = static_cast<std::uint8_t>(letters);
    step.textSize = static_cast<std::uint32_t>(2 * letters);
    text_ += pattern_.substr(at, letters);
    text_ += pattern_.substr(at + afternoon, letters);
    return at + length;
  }

  std::size_t MarkerOrDayName(std::size_t at) {
    switch (MarkerAt(pattern_, at)) {
      case Marker::kAmPmSlash:
        twelveHour_ = true;
        return AmPmLetters(at, 5, 3, 2);
      case Marker::kAP:
        twelveHour_ = true;
        return AmPmLetters(at, 3, 2, 1);
      case Marker::kAmPm:
        twelveHour_ = true;
        return Push(StepAction::kAmPmMarker, kTimeFields, at, at + 4);
      case Marker::kLongDay:
        return Push(StepAction::kLongDayName, kDateFields, at, at + 4);
      case Marker::kShortDay:
        return Push(StepAction::kShortDayName, kDateFields, at, at + 3);
      case Marker::kNone:
        break;
    }
    return Text(at, at + 1, pattern_.substr(at, 1));
  }

  std::size_t Run(std::size_t at, const ByteClass& byteClass) {
    const std::size_t count = RunLength(pattern_, at);
    const std::size_t next = at + count;
    const char letter = byteClass.letter;
    // 'N' is stored once a minute is taken, so in "h:mm:mm" the first m run gives the minute and
    // the second the month, until another hour run comes.
    const bool minute = letter == 'M' && lastLetter_ == 'H';
    const bool quotedMinute = letter == 'M' && quotedLastLetter_ == 'H';
    lastLetter_ = minute ? 'N' : letter;
    quotedLastLetter_ = quotedMinute ? 'N' : letter;
    const int twoOrOne = count == 1 ? 1 : 2;
    switch (minute ? RunToken::kMinute : byteClass.token) {
      case RunToken::kYear:
        Push(StepAction::kYear, kDateFields, at, next, count <= 2 ? 2 : 4);
        break;
      case RunToken::kMonth:
        // Exactly one of these three conditions holds for a run, so steps_.back() below is the
        // month step just pushed.
        if (count <= 2) Push(StepAction::kMonth, kDateFields, at, next, twoOrOne);
        if (count == 3) Push(StepAction::kShortMonthName, kDateFields, at, next);
        if (count >= 4) Push(StepAction::kLongMonthName, kDateFields, at, next);
        steps_.back().monthAfterVanished = quotedMinute;
        break;
      case RunToken::kMinute:
        Push(StepAction::kMinute, kTimeFields, at, next, twoOrOne);
        break;
      case RunToken::kDay:
        Day(at, next, count);
        break;
      case RunToken::kHour:
        // An hour may stand before its marker, as in "h:mm AMPM", so the rest of the pattern is
        // searched. Once set, the flag stays for all later hours and no further search is made.
        if (!twelveHour_) twelveHour_ = MarkerAhead(pattern_, next, system_);
        Push(StepAction::kHour, kTimeFields, at, next, twoOrOne);
        steps_.back().twelveHour = twelveHour_;
        break;
      case RunToken::kSecond:
        Push(StepAction::kSecond, kTimeFields, at, next, twoOrOne);
        break;
      case RunToken::kTime:
        Push(count == 1 ? StepAction::kShortTime : StepAction::kLongTime, kAllFields, at, next);
        break;
      case RunToken::kDateAndTime:
        Push(StepAction::kDateAndTime, kAllFields, at, next);
        break;
      case RunToken::kEraName:
        Push(StepAction::kEraName, kDateFields | kEraAnswers, at, next, twoOrOne);
        break;
      case RunToken::kEraYear:
        // One, two and three e's give 1, 2 and 4; longer runs give 4 as well.
        Push(StepAction::kEraYear, kDateFields | kEraAnswers, at, next,
             count <= 2 ? static_cast<int>(count) : 4);
        break;
    }
    return next;
  }

  std::size_t Day(std::size_t at, std::size_t next, std::size_t count) {
    switch (count) {
      case 1:
      case 2:
        return Push(StepAction::kDay, kDateFields, at, next, static_cast<int>(count));
      case 3:
        return Push(StepAction::kShortDayName, kDateFields, at, next);
      case 4:
        return Push(StepAction::kLongDayName, kDateFields, at, next);
      case 5:
        return Push(StepAction::kShortDate, kAllFields, at, next);
      default:
        return Push(StepAction::kLongDate, kAllFields, at, next);
    }
  }

  std::string_view pattern_;
  const SystemLocale& system_;
  std::string& text_;
  std::vector<PatternStep>& steps_;
  std::uint8_t& fieldsRead_;
  // The letter of the last run, copied letter or marker, 'N' after a minute, and 0 at the start or
  // after a vanished character.
  char lastLetter_ = 0;
  char quotedLastLetter_ = 0;  // the last letter were every vanished character quoted
  bool twelveHour_ = false;
};

}  // namespace

bool CompiledPattern::Compile(std::string_view pattern, const std::bitset<256>& leadBytes,
                              PatternLevel level) {
  // compiled_ is needed because a fresh object already equals an empty stamp pattern without lead
  // bytes, and would otherwise be left without its step.
  if (compiled_ && source_ == pattern && leadBytes_ == leadBytes && level_ == level) return false;
  source_.assign(pattern);
  leadBytes_ = leadBytes;
  level_ = level;
  compiled_ = true;
  // Without a NUL, find gives npos and the minimum is the whole size. A pattern that starts with a
  // NUL counts as empty.
  walkedSize_ = std::min(pattern.find('\0'), pattern.size());
  // Forces a link even for unchanged separators, since the new text holds only placeholders for
  // them.
  linked_ = false;
  text_.clear();
  steps_.clear();
  fieldsRead_ = 0;
  SystemLocale system;
  system.leadBytes = leadBytes;
  if (walkedSize_ == 0) {
    // The empty pattern is rendered as "C"; it has no bytes of its own to point at.
    if (level == PatternLevel::kStamp) {
      steps_.emplace_back().action = StepAction::kDateAndTime;
      fieldsRead_ = kAllFields;
    }
  } else {
    // The walk reads Walked(), a view of source_, so source_ and walkedSize_ must be set by now.
    PatternWalk(Walked(), system, text_, steps_, fieldsRead_).Walk();
  }
  return true;
}

// May run again on the same steps, since each step's next and tail are reset before anything is
// added to them. For "d/m" the day step gets the one-byte tail "/" and next = 2, so the separator
// step is passed over.
void CompiledPattern::Link(char dateSeparator, char timeSeparator) {
  linked_ = true;
  dateSeparator_ = dateSeparator;
  timeSeparator_ = timeSeparator;
  // The rendering starts at the first step whatever the pattern: the literals and separators
  // before the first step that acts follow the first step as its tail.
  PatternStep* acting = nullptr;
  for (std::size_t i = 0; i < steps_.size(); ++i) {
    PatternStep& step = steps_[i];
    step.next = static_cast<std::uint32_t>(i + 1);
    step.tailBegin = step.textBegin + step.textSize;
    step.tailSize = 0;
    bool joins = step.action == StepAction::kText || step.action == StepAction::kVanished;
    if (step.action == StepAction::kDateSeparator || step.action == StepAction::kTimeSeparator) {
      const char separator =
          step.action == StepAction::kDateSeparator ? dateSeparator : timeSeparator;
      text_[step.textBegin] = separator;
      joins = !leadBytes_[static_cast<unsigned char>(separator)];
    }
    if (!joins || acting == nullptr) {
      acting = &step;
      // A literal adds nothing of itself, so its bytes go in as its tail; a separator writes
      // itself, and at the stamp's start nothing is cut.
      if (joins && step.action != StepAction::kDateSeparator &&
          step.action != StepAction::kTimeSeparator) {
        step.tailBegin = step.textBegin;
        step.tailSize = step.textSize;
      }
    } else {
      // The step's bytes lie right behind the tail so far, because any step that didn't join would
      // have become the acting one. A vanished character adds zero bytes and only moves `next` on.
      acting->tailSize += step.textSize;
      acting->next = static_cast<std::uint32_t>(i + 1);
    }
  }
}

}  // namespace koyomaru
