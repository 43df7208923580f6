#include "formatting/pattern_check.h"

#include <algorithm>
#include <optional>

#include "formatting/compiled_pattern.h"

namespace koyomaru {
namespace {

std::string_view BytesOf(std::string_view pattern, const PatternStep& step) {
  return pattern.substr(step.begin, step.end - step.begin);
}

bool IsWholeCharacter(const PatternStep& step) { return step.end - step.begin == 2; }

class Checker {
 public:
  Checker(StampPattern& pattern, Moment moment, const FormatContext& context)
      : stamp_(pattern),
        moment_(moment),
        context_(context),
        pattern_(pattern.Compiled().Walked()),
        steps_(pattern.Compiled().Steps()) {}

  void Check(PatternCheck& check) {
    std::size_t stampBytes = 0;
    // What the steps come to without the style, to tell a cut the style alone brings.
    std::optional<StampPattern> plain;
    if (!stamp_.Style().IsPlain()) {
      plain.emplace();
      plain->Set(stamp_.Compiled().Source(), context_.system);
    }
    std::size_t plainBytes = 0;
    bool cut = false;
    for (std::size_t i = 0; i < steps_.size(); ++i) {
      const PatternStep& step = steps_[i];
      if (step.action == StepAction::kVanished) {
        i = VanishedRun(i, check);
        continue;
      }
      fix_ += BytesOf(pattern_, step);
      if (step.monthAfterVanished) {
        Add(check, FindingKind::kMonthNotMinute, step.begin,
            "「" + std::string(BytesOf(pattern_, step)) + "」は分ではなく月になります（前の「" +
                lastVanished_ + "」が消えるため）");
      }
      if (step.unclosed) {
        Add(check, FindingKind::kUnclosedQuote, step.begin,
            "引用符 " + std::string(1, pattern_[step.begin]) +
                " が閉じていません（後ろはすべてそのまま出ます）");
      }
      if (cut) continue;
      stampBytes += stamp_.RenderStep(i, moment_, context_).size();
      if (plain) plainBytes += plain->RenderStep(i, moment_, context_).size();
      if (stampBytes > kMaxStampBytes) {
        cut = true;
        Add(check, FindingKind::kStampCut, step.begin,
            plain && plainBytes <= kMaxStampBytes ? "数字の書き方で256バイトを超え、超えた分は切り"
                                                    "捨てられます（全角と漢数字は1字2バイト）"
                                                  : "256バイトを超えた分は切り捨てられます");
      }
    }
    // An empty pattern would render as "C"; an empty literal renders nothing, as meant.
    if (fixed_) check.fix = fix_.empty() ? "\"\"" : std::move(fix_);
  }

 private:
  void Add(PatternCheck& check, FindingKind kind, std::size_t position, std::string message) {
    check.findings.push_back(PatternFinding{kind, position, std::move(message)});
  }

  // Characters that vanish side by side are one finding and one quoted literal in the fix. A
  // lead byte at the end is half a character: quoted, it would take the closing quote along as
  // its second byte, so the fix leaves it out. Returns the last step of the run.
  std::size_t VanishedRun(std::size_t first, PatternCheck& check) {
    std::size_t last = first;
    while (last + 1 < steps_.size() && steps_[last + 1].action == StepAction::kVanished) ++last;
    std::string characters;
    for (std::size_t i = first; i <= last; ++i) {
      if (IsWholeCharacter(steps_[i])) characters += BytesOf(pattern_, steps_[i]);
    }
    fixed_ = true;
    lastVanished_ = characters;
    if (!characters.empty()) {
      fix_ += '"' + characters + '"';
      Add(check, FindingKind::kVanishing, steps_[first].begin,
          "「" + characters + "」は引用符で囲まないと表示されません");
    }
    if (!IsWholeCharacter(steps_[last])) {
      Add(check, FindingKind::kVanishing, steps_[last].begin, "末尾の半端なバイトは表示されません");
    }
    return last;
  }

  StampPattern& stamp_;
  Moment moment_;
  const FormatContext& context_;
  std::string_view pattern_;
  const std::vector<PatternStep>& steps_;
  std::string fix_;
  std::string lastVanished_;  // the characters of the latest run that vanished
  bool fixed_ = false;
};

}  // namespace

PatternCheck CheckPattern(StampPattern& pattern, Moment moment, const FormatContext& context) {
  PatternCheck check;
  pattern.RenderInto(check.stamp, moment, context);
  Checker(pattern, moment, context).Check(check);
  if (pattern.Compiled().Source().size() > kMaxKeptPatternBytes) {
    check.findings.push_back(PatternFinding{FindingKind::kTooLong, kMaxKeptPatternBytes,
                                            "1023バイトを超えた分は設定ファイルに残りません"});
  }
  std::stable_sort(
      check.findings.begin(), check.findings.end(),
      [](const PatternFinding& a, const PatternFinding& b) { return a.position < b.position; });
  return check;
}

PatternCheck CheckPattern(std::string_view pattern, Moment moment, const FormatContext& context,
                          const StampStyle& style) {
  StampPattern compiled;
  compiled.Set(pattern, context.system);
  compiled.SetStyle(style);
  return CheckPattern(compiled, moment, context);
}

}  // namespace koyomaru
