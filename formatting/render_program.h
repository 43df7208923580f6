#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/compiled_pattern.h"

namespace koyomaru {

// One operation of a rendering: its action, then the bytes that follow it up to the next
// action, appended in one go.
struct RenderOp {
  StepAction action = StepAction::kText;  // kText: nothing before the tail
  std::uint8_t digits = 0;
  bool twelveHour = false;
  std::uint32_t textBegin = 0;  // kAmPmLetters: the letters in the program's text
  std::uint32_t textSize = 0;
  std::uint32_t tailBegin = 0;
  std::uint32_t tailSize = 0;

  // The operation of `step` alone, without a tail, its am/pm letters in the pattern's text.
  static RenderOp Of(const PatternStep& step) {
    RenderOp op;
    op.action = step.action;
    op.digits = step.digits;
    op.twelveHour = step.twelveHour;
    op.textBegin = step.textBegin;
    op.textSize = step.textSize;
    return op;
  }
};

// What a rendering works out from the moment before its operations run.
enum MomentFields : std::uint8_t {
  kDateFields = 1,  // the date and the weekday
  kTimeFields = 2,
  kEraAnswers = 4,  // the calendar service's answers for the date
};

// The steps of a compiled pattern as the formatter runs them, for the separators of the format
// settings: a stamp is a handful of steps, and each operation costs about as much as the bytes
// it writes, so the separators and literals between two tokens become the one run of bytes that
// the first token's operation appends after itself. Steps that add nothing are left out. A
// separator that is a lead byte stays an operation of its own, since a run would take it and
// the byte after it as one character at the 256-byte cut.
class RenderProgram {
 public:
  // Builds from `pattern` unless built from it already for the same separators. Call Forget()
  // when the pattern compiles again.
  void Prepare(const CompiledPattern& pattern, char dateSeparator, char timeSeparator) {
    if (!built_ || dateSeparator != dateSeparator_ || timeSeparator != timeSeparator_) {
      Build(pattern, dateSeparator, timeSeparator);
    }
  }
  void Forget() { built_ = false; }

  const std::vector<RenderOp>& Ops() const { return ops_; }
  std::string_view Text() const { return text_; }
  // MomentFields: what the operations read of the moment. A compound token reads everything,
  // since the compound patterns may change before any rendering.
  std::uint8_t FieldsRead() const { return fieldsRead_; }

 private:
  void Build(const CompiledPattern& pattern, char dateSeparator, char timeSeparator);
  void AppendTail(std::string_view bytes);

  bool built_ = false;
  char dateSeparator_ = 0;
  char timeSeparator_ = 0;
  std::vector<RenderOp> ops_;
  std::string text_;
  std::uint8_t fieldsRead_ = 0;
};

}  // namespace koyomaru
