/*
 * Turns a pattern check into the texts shown under a box, and reuses compiled patterns between
 * checks.
 */
#include "dialogs/pattern_preview.h"

#include "base/cp932_text.h"

namespace koyomaru {

PatternPreviewState PreviewOf(const PatternCheck& check) {
  PatternPreviewState preview;
  preview.Stamp = check.stamp;
  if (!check.findings.empty()) preview.Warning = "※" + check.findings.front().message;
  preview.Fix = check.fix;
  return preview;
}

PatternCheck KeptPatternChecks::Check(std::string_view pattern, Moment moment,
                                      const StampStyle& style, const FormatContext& context) {
  // On a mismatch the other slot is tried; if it differs too, Set replaces it, the older text. Two
  // boxes checked in turn thus settle in one slot each.
  if (kept_[latest_].Compiled().Source() != pattern) latest_ = 1 - latest_;
  StampPattern& kept = kept_[latest_];
  kept.Set(pattern, context.system);
  kept.SetStyle(style);
  return CheckPattern(kept, moment, context);
}

std::string UnrepresentableMessage(const std::vector<char32_t>& characters) {
  if (characters.empty()) return {};
  // The character itself cannot show in the program's code page: its number names it.
  return CodePointName(characters.front()) + " は Shift_JIS にない文字のため保存できません";
}

}  // namespace koyomaru
