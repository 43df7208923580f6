/*
 * Finds era tokens that show nothing by rendering each era step on its own for the given moment
 * and turning each empty result into a finding.
 */
#include "formatting/era_check.h"

#include <string>

#include "formatting/compiled_pattern.h"

namespace koyomaru {

std::vector<PatternFinding> EraFindings(StampPattern& pattern, Moment moment,
                                        const FormatContext& context) {
  const CompiledPattern& compiled = pattern.Compiled();
  const std::vector<PatternStep>& steps = compiled.Steps();
  std::vector<PatternFinding> findings;
  for (std::size_t i = 0; i < steps.size(); ++i) {
    const PatternStep& step = steps[i];
    if (step.action != StepAction::kEraName && step.action != StepAction::kEraYear) continue;
    // The index must be the step's place in Steps(), and each run is judged apart, so "ggge" can
    // give two findings.
    if (!pattern.RenderStep(i, moment, context).empty()) continue;
    // Step positions count in the pattern's bytes, so the message quotes the token as it was
    // written.
    const std::string token(compiled.Source().substr(step.begin, step.end - step.begin));
    findings.push_back(PatternFinding{
        FindingKind::kNoEra, step.begin,
        "「" + token + "」は何も表示されません（このロケールには元号の暦がありません）"});
  }
  return findings;
}

std::vector<PatternFinding> EraFindings(std::string_view pattern, Moment moment,
                                        const FormatContext& context) {
  StampPattern compiled;
  compiled.Set(pattern, context.system);
  return EraFindings(compiled, moment, context);
}

}  // namespace koyomaru
