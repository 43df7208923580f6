#include "stamp/stamp_check.h"

#include <algorithm>

#include "formatting/era_check.h"

namespace koyomaru::stamp {

PatternCheck CheckStampPattern(StampPattern& pattern, Moment moment, const FormatContext& context) {
  PatternCheck check = CheckPattern(pattern, moment, context);
  for (PatternFinding& finding : EraFindings(pattern, moment, context)) {
    check.findings.push_back(std::move(finding));
  }
  std::stable_sort(
      check.findings.begin(), check.findings.end(),
      [](const PatternFinding& a, const PatternFinding& b) { return a.position < b.position; });
  return check;
}

std::string CheckReport(const PatternCheck& check) {
  std::string report = check.stamp + '\n';
  for (const PatternFinding& finding : check.findings) {
    report += "  " + std::to_string(finding.position + 1) + "バイト目: " + finding.message + '\n';
  }
  if (check.fix) report += "  修正案: " + *check.fix + '\n';
  return report;
}

}  // namespace koyomaru::stamp
