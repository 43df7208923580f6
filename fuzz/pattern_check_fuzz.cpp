// Checks arbitrary patterns on a code page 932 system and holds the pattern check to the
// renderer: the compiled steps, each rendered alone and joined, are the stamp (cut at 256 bytes as
// the renderer cuts), the characters it calls vanishing can be swapped for others without changing
// a byte of the stamp, and the suggested fix renders the stamp with exactly those characters put
// back and every m that read as the month only because of them read as the minute.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"
#include "fuzz/fuzz_input.h"

namespace {

using koyomaru::FindingKind;
using koyomaru::PatternStep;
using koyomaru::StepAction;

void Require(bool holds) {
  if (!holds) std::abort();
}

// A stamp of what `full` would be without the cut: all of it up to 256 bytes, otherwise a
// beginning of it cut to whole characters, so at least 255 bytes.
void RequireCutOf(const std::string& stamp, const std::string& full) {
  if (full.size() <= koyomaru::kMaxStampBytes) return Require(stamp == full);
  Require(stamp.size() >= koyomaru::kMaxStampBytes - 1 &&
          stamp.size() <= koyomaru::kMaxStampBytes && full.starts_with(stamp));
}

bool Has(const koyomaru::PatternCheck& check, FindingKind kind, std::size_t position) {
  for (const koyomaru::PatternFinding& finding : check.findings) {
    if (finding.kind == kind && finding.position == position) return true;
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<koyomaru::FuzzInput> input = koyomaru::DecodeFuzzInput(data, size);
  if (!input) return 0;
  const auto& [moment, options, pattern, settings, system] = *input;

  koyomaru::FailingCalendarService calendar;
  const koyomaru::FormatContext context{settings, system, calendar};

  const std::string stamp = koyomaru::RenderPattern(pattern, moment, context);
  const koyomaru::PatternCheck check = koyomaru::CheckPattern(pattern, moment, context);
  Require(check.stamp == stamp);

  const std::string_view walked = pattern.substr(0, pattern.find('\0'));
  if (walked.empty()) return 0;  // rendered as "C", which is no step of the pattern's own
  koyomaru::StampPattern compiled;
  compiled.Set(pattern, system);
  const std::vector<PatternStep>& steps = compiled.Compiled().Steps();
  std::string joined;
  std::string meant;  // the stamp of the fix, worked out from the steps
  std::string swapped(walked);
  std::size_t at = 0;
  bool vanished = false;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const PatternStep& step = steps[i];
    Require(step.begin == at && step.end > step.begin && step.end <= walked.size());
    at = step.end;
    const std::string output = compiled.RenderStep(i, moment, context);
    joined += output;
    if (step.monthAfterVanished) {
      Require(Has(check, FindingKind::kMonthNotMinute, step.begin));
      meant += koyomaru::RenderPattern(std::string(step.end - step.begin, 'n'), moment, context);
    } else if (step.action == StepAction::kVanished) {
      Require(output.empty());
      vanished = true;
      const std::size_t width = step.end - step.begin;
      if (width == 2) meant += walked.substr(step.begin, 2);
      swapped[step.begin] = '\x88';  // 亜, or another half character at the end
      if (width == 2) swapped[step.begin + 1] = '\x9F';
    } else {
      meant += output;
    }
    if (step.unclosed) Require(Has(check, FindingKind::kUnclosedQuote, step.begin));
  }
  Require(at == walked.size());

  RequireCutOf(stamp, joined);
  bool cutFound = false;
  for (const koyomaru::PatternFinding& finding : check.findings) {
    cutFound = cutFound || finding.kind == FindingKind::kStampCut;
  }
  Require(cutFound == (joined.size() > koyomaru::kMaxStampBytes));
  Require(koyomaru::RenderPattern(swapped, moment, context) == stamp);

  Require(check.fix.has_value() == vanished);
  if (check.fix) {
    RequireCutOf(koyomaru::RenderPattern(*check.fix, moment, context), meant);
    for (const koyomaru::PatternFinding& left :
         koyomaru::CheckPattern(*check.fix, moment, context).findings) {
      Require(left.kind != FindingKind::kVanishing && left.kind != FindingKind::kMonthNotMinute);
    }
  }
  return 0;
}
