#include "formatting/pattern_steps.h"

#include <algorithm>

#include "formatting/pattern_scan.h"

namespace koyomaru {
namespace {

// Walks as the renderer's expansion at level 1 does. What a token appends is asked of the
// renderer itself, with a pattern that holds the token alone: tokens read nothing of the walk
// but the last letter (which decides between month and minute) and the 12-hour flag, and both
// are settled here before the token is handed over.
class StepWalk {
 public:
  StepWalk(std::string_view pattern, Moment moment, const FormatContext& context)
      : pattern_(pattern), moment_(moment), context_(context) {}

  std::vector<PatternStep> Steps() {
    std::size_t at = 0;
    while (at < pattern_.size()) {
      const auto byte = static_cast<unsigned char>(pattern_[at]);
      if (context_.system.IsLeadByte(byte)) {
        at = Vanished(at);
        continue;
      }
      const ByteClass& byteClass = kByteClasses[byte];
      switch (byteClass.role) {
        case ByteRole::kCopyLetter:
          lastLetter_ = quotedLastLetter_ = byteClass.letter;
          at = Copied(at, pattern_[at]);
          break;
        case ByteRole::kCopy:
          at = Copied(at, pattern_[at]);
          break;
        case ByteRole::kDateSeparator:
          at = Copied(at, context_.settings.dateSeparator);
          break;
        case ByteRole::kTimeSeparator:
          at = Copied(at, context_.settings.timeSeparator);
          break;
        case ByteRole::kQuote:
          at = Literal(at);
          break;
        case ByteRole::kMarker:
          lastLetter_ = quotedLastLetter_ = 'A';
          at = MarkerOrDayName(at);
          break;
        case ByteRole::kRunToken:
          at = Run(at, byteClass.letter);
          break;
      }
    }
    return std::move(steps_);
  }

 private:
  std::string Render(std::string_view alone) const {
    return RenderPattern(alone, moment_, context_);
  }

  std::size_t Push(StepKind kind, std::size_t begin, std::size_t end, std::string output) {
    PatternStep& step = steps_.emplace_back();
    step.kind = kind;
    step.begin = begin;
    step.end = end;
    step.output = std::move(output);
    return end;
  }

  // A lead byte with no byte after it ends the walk.
  std::size_t Vanished(std::size_t at) {
    lastLetter_ = 0;  // a quoted character would leave the last letter as it was
    return Push(StepKind::kVanished, at, at + CharacterWidth(pattern_, at, context_.system), {});
  }

  std::size_t Copied(std::size_t at, char output) {
    return Push(StepKind::kCopied, at, at + 1, std::string(1, output));
  }

  std::size_t Literal(std::size_t open) {
    const std::size_t close = LiteralEnd(pattern_, open, context_.system);
    const bool closed = close < pattern_.size();
    Push(StepKind::kLiteral, open, closed ? close + 1 : close,
         std::string(pattern_.substr(open + 1, close - open - 1)));
    steps_.back().unclosed = !closed;
    return steps_.back().end;
  }

  std::size_t MarkerOrDayName(std::size_t at) {
    std::size_t length = 1;
    switch (MarkerAt(pattern_, at)) {
      case Marker::kAmPmSlash:
        length = 5;
        twelveHour_ = true;
        break;
      case Marker::kAP:
        length = 3;
        twelveHour_ = true;
        break;
      case Marker::kAmPm:
        length = 4;
        twelveHour_ = true;
        break;
      case Marker::kLongDay:
        length = 4;
        break;
      case Marker::kShortDay:
        length = 3;
        break;
      case Marker::kNone:
        return Copied(at, pattern_[at]);
    }
    return Push(StepKind::kToken, at, at + length, Render(pattern_.substr(at, length)));
  }

  std::size_t Run(std::size_t at, char letter) {
    const std::size_t count = RunLength(pattern_, at);
    const std::size_t next = at + count;
    const bool minute = letter == 'M' && lastLetter_ == 'H';
    const bool quotedMinute = letter == 'M' && quotedLastLetter_ == 'H';
    const char token = minute ? 'N' : letter;
    lastLetter_ = token;
    quotedLastLetter_ = quotedMinute ? 'N' : letter;

    std::string output;
    if (token == 'H') {
      if (!twelveHour_) twelveHour_ = MarkerAhead(pattern_, next, context_.system);
      // An "a/p" after the run gives the renderer the 12-hour flag and adds one byte.
      output = Render(std::string(count, 'h') + (twelveHour_ ? "a/p" : ""));
      if (twelveHour_) output.pop_back();
    } else {
      output = Render(std::string(count, static_cast<char>(token - 'A' + 'a')));
    }
    Push(StepKind::kToken, at, next, std::move(output));
    steps_.back().monthAfterVanished = quotedMinute && !minute;
    return next;
  }

  std::string_view pattern_;
  Moment moment_;
  const FormatContext& context_;
  std::vector<PatternStep> steps_;
  char lastLetter_ = 0;
  char quotedLastLetter_ = 0;  // the last letter were every vanished character quoted
  bool twelveHour_ = false;
};

}  // namespace

std::vector<PatternStep> PatternSteps(std::string_view pattern, Moment moment,
                                      const FormatContext& context) {
  return StepWalk(pattern.substr(0, pattern.find('\0')), moment, context).Steps();
}

}  // namespace koyomaru
