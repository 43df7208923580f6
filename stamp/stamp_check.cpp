#include "stamp/stamp_check.h"

#include <algorithm>
#include <utility>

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

std::string CheckReport(const PatternCheck& check, std::span<const std::string> dayFindings) {
  std::string report = check.stamp + '\n';
  for (const std::string& finding : dayFindings) report += "  日付: " + finding + '\n';
  for (const PatternFinding& finding : check.findings) {
    report += "  " + std::to_string(finding.position + 1) + "バイト目: " + finding.message + '\n';
  }
  if (check.fix) report += "  修正案: " + *check.fix + '\n';
  return report;
}

std::optional<std::string> UncertainYearsFinding(const HolidayCalendar& calendar, int first,
                                                 int last) {
  if (first > last) std::swap(first, last);
  std::optional<int> from;
  int to = 0;
  for (int year = first; year <= last; ++year) {
    if (calendar.IsCertain(year)) continue;
    if (!from) from = year;
    to = year;
  }
  if (!from) return std::nullopt;
  const std::string years = *from == to
                                ? std::to_string(to) + "年"
                                : std::to_string(*from) + "年から" + std::to_string(to) + "年";
  return years +
         "の祝日は法律の決まりから計算したもので、違っているかもしれません（[Holidays] File= "
         "に内閣府の祝日ファイルを指定できます）";
}

std::string CalendarReport(std::span<const std::string> findings) {
  if (findings.empty()) return {};
  std::string report = "[Holidays]\n";
  for (const std::string& finding : findings) report += "  " + finding + '\n';
  return report;
}

}  // namespace koyomaru::stamp
