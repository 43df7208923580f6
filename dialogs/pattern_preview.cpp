#include "dialogs/pattern_preview.h"

namespace koyomaru {

PatternPreviewState PreviewOf(const PatternCheck& check) {
  PatternPreviewState preview;
  preview.Stamp = check.stamp;
  if (!check.findings.empty()) preview.Warning = "※" + check.findings.front().message;
  preview.Fix = check.fix;
  return preview;
}

PatternCheck KeptPatternChecks::Check(std::string_view pattern, Moment moment,
                                      const FormatContext& context) {
  if (kept_[latest_].Compiled().Source() != pattern) latest_ = 1 - latest_;
  StampPattern& kept = kept_[latest_];
  kept.Set(pattern, context.system);
  return CheckPattern(kept, moment, context);
}

}  // namespace koyomaru
