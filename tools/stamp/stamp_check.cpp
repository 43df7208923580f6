/*
 * Builds one pattern's report; every line ends in a newline, so reports can be joined, and without
 * findings or a fix only the stamp remains.
 */
#include "tools/stamp/stamp_check.h"

namespace koyomaru::stamp {

std::string CheckReport(const PatternCheck& check) {
  std::string report = check.stamp + '\n';
  for (const PatternFinding& finding : check.findings) {
    report += "  " + std::to_string(finding.position + 1) + "バイト目: " + finding.message + '\n';
  }
  if (check.fix) report += "  修正案: " + *check.fix + '\n';
  return report;
}

}  // namespace koyomaru::stamp
