#include "formatting/era_check.h"

#include <string>

#include "formatting/pattern_steps.h"

namespace koyomaru {
namespace {

bool IsEraToken(const PatternStep& step, std::string_view pattern) {
  if (step.kind != StepKind::kToken) return false;
  const char letter = pattern[step.begin];
  return letter == 'g' || letter == 'G' || letter == 'e' || letter == 'E';
}

}  // namespace

std::vector<PatternFinding> EraFindings(std::string_view pattern, Moment moment,
                                        const FormatContext& context) {
  const std::string_view walked = pattern.substr(0, pattern.find('\0'));
  std::vector<PatternFinding> findings;
  for (const PatternStep& step : PatternSteps(walked, moment, context)) {
    if (!IsEraToken(step, walked) || !step.output.empty()) continue;
    const std::string token(walked.substr(step.begin, step.end - step.begin));
    findings.push_back(PatternFinding{
        FindingKind::kNoEra, step.begin,
        "「" + token + "」は何も表示されません（このロケールには元号の暦がありません）"});
  }
  return findings;
}

}  // namespace koyomaru
