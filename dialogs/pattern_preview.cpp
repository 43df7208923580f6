#include "dialogs/pattern_preview.h"

namespace koyomaru {

PatternPreviewState PreviewOf(const PatternCheck& check) {
  PatternPreviewState preview;
  preview.Stamp = check.stamp;
  if (!check.findings.empty()) preview.Warning = "※" + check.findings.front().message;
  preview.Fix = check.fix;
  return preview;
}

}  // namespace koyomaru
