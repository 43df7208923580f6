/*
 * Turns the steps of a compiled pattern into operations, and gathers which fields of the moment
 * they read. Build clears the old program and walks the steps once: literals and single-byte
 * separators join the tail of the last operation, while other steps that add something open a new
 * one. Letters and tails share one text that only grows during the walk, so offsets taken from its
 * size stay right.
 */
#include "formatting/render_program.h"

namespace koyomaru {
namespace {

std::uint8_t FieldsOf(StepAction action) {
  switch (action) {
    case StepAction::kText:
    case StepAction::kVanished:
    case StepAction::kDateSeparator:
    case StepAction::kTimeSeparator:
      return 0;
    case StepAction::kYear:
    case StepAction::kMonth:
    case StepAction::kShortMonthName:
    case StepAction::kLongMonthName:
    case StepAction::kDay:
    case StepAction::kShortDayName:
    case StepAction::kLongDayName:
      return kDateFields;
    case StepAction::kEraName:
    case StepAction::kEraYear:
      return kDateFields | kEraAnswers;
    case StepAction::kHour:
    case StepAction::kMinute:
    case StepAction::kSecond:
    case StepAction::kAmPmLetters:
    case StepAction::kAmPmMarker:
      return kTimeFields;
    case StepAction::kShortDate:
    case StepAction::kLongDate:
    case StepAction::kShortTime:
    case StepAction::kLongTime:
    case StepAction::kDateAndTime:
      break;
  }
  return kDateFields | kTimeFields | kEraAnswers;
}

}  // namespace

// Text steps hold whole characters, so a run of them, and of separators that are single-byte
// characters, is cut at 256 bytes where the steps one by one would be.
void RenderProgram::Build(const CompiledPattern& pattern, char dateSeparator, char timeSeparator) {
  built_ = true;
  dateSeparator_ = dateSeparator;
  timeSeparator_ = timeSeparator;
  ops_.clear();
  text_.clear();
  fieldsRead_ = 0;
  const std::bitset<256>& leadBytes = pattern.LeadBytes();
  for (const PatternStep& step : pattern.Steps()) {
    switch (step.action) {
      case StepAction::kVanished:
        continue;
      case StepAction::kText:
        AppendTail(pattern.TextOf(step));
        continue;
      case StepAction::kDateSeparator:
      case StepAction::kTimeSeparator: {
        const char separator =
            step.action == StepAction::kDateSeparator ? dateSeparator : timeSeparator;
        // This break leaves only the switch, so the separator goes on to get its own operation
        // below.
        if (leadBytes[static_cast<unsigned char>(separator)]) break;
        AppendTail(std::string_view(&separator, 1));
        continue;
      }
      default:
        break;
    }
    RenderOp& op = ops_.emplace_back(RenderOp::Of(step));
    if (step.action == StepAction::kAmPmLetters) {
      // The letters move into the program's text, beside the tails.
      op.textBegin = static_cast<std::uint32_t>(text_.size());
      text_ += pattern.TextOf(step);
    }
    // Taken after the letters are in, so that the tail starts behind them: five bytes of letters
    // in an empty text give textBegin 0 and tailBegin 5.
    op.tailBegin = static_cast<std::uint32_t>(text_.size());
    fieldsRead_ |= FieldsOf(step.action);
  }
}

void RenderProgram::AppendTail(std::string_view bytes) {
  if (bytes.empty()) return;
  // A pattern that opens with a literal or separator has no operation to carry it yet, so a
  // default one, which writes nothing before its tail, is made.
  if (ops_.empty()) ops_.emplace_back().tailBegin = static_cast<std::uint32_t>(text_.size());
  text_ += bytes;
  ops_.back().tailSize += static_cast<std::uint32_t>(bytes.size());
}

}  // namespace koyomaru
