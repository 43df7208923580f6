/*
 * Gathers what --check has to say about a pattern, an item's keys, the [Calendar] section and
 * years whose holidays are computed, and lays it out as text. The functions share no state: the
 * ones that look for trouble return an empty list or nullopt when there is none, and CheckReport
 * and SectionReport turn such lists into indented lines. CheckStampPattern yields the PatternCheck
 * that CheckReport takes.
 */
#include "stamp/stamp_check.h"

#include <algorithm>
#include <utility>

#include "formatting/era_check.h"
#include "formatting/stamp_style.h"

namespace koyomaru::stamp {

PatternCheck CheckStampPattern(StampPattern& pattern, Moment moment, const FormatContext& context) {
  PatternCheck check = CheckPattern(pattern, moment, context);
  for (PatternFinding& finding : EraFindings(pattern, moment, context)) {
    check.findings.push_back(std::move(finding));
  }
  // The era findings were appended after the others, so sorting by position makes the report run
  // left to right through the pattern. The stable sort keeps CheckPattern's findings ahead of era
  // findings at the same byte.
  std::stable_sort(
      check.findings.begin(), check.findings.end(),
      [](const PatternFinding& a, const PatternFinding& b) { return a.position < b.position; });
  return check;
}

std::vector<std::string> ItemKeyFindings(const ItemToRender& item) {
  if (DigitStyleNamed(item.item.digits)) return {};
  return {"[" + item.section + "] Digits=" + item.item.digits +
          ": 数字の書き方は full、kanji、daiji のどれかです（半角数字で出します）"};
}

std::string CheckReport(const PatternCheck& check, std::span<const std::string> dayFindings,
                        std::span<const std::string> keyFindings) {
  std::string report = check.stamp + '\n';
  for (const std::string& finding : dayFindings) report += "  日付: " + finding + '\n';
  for (const std::string& finding : keyFindings) report += "  " + finding + '\n';
  for (const PatternFinding& finding : check.findings) {
    // Positions count from 0 in the finding, so position 4 prints as 5バイト目.
    report += "  " + std::to_string(finding.position + 1) + "バイト目: " + finding.message + '\n';
  }
  if (check.fix) report += "  修正案: " + *check.fix + '\n';
  return report;
}

std::optional<std::string> UncertainYearsFinding(const HolidayCalendar& calendar, int first,
                                                 int last) {
  // The loop below counts upward and would run zero times for 2031 to 2029.
  if (first > last) std::swap(first, last);
  std::optional<int> from;
  int to = 0;
  // Keeps just the first and last uncertain year: with 2028 and 2030 uncertain and 2029 certain,
  // the text still says 2028年から2030年.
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

std::vector<std::string> CalendarSettingsFindings(const CalendarSettings& calendar) {
  if (FiscalYearStartNamed(calendar.fiscalYearStart)) return {};
  return {"FiscalYearStart=" + calendar.fiscalYearStart +
          ": 年度の始まる月は 1 から 12 までの数です（4月として扱います）"};
}

std::string SectionReport(std::string_view section, std::span<const std::string> findings) {
  if (findings.empty()) return {};
  std::string report = "[" + std::string(section) + "]\n";
  for (const std::string& finding : findings) report += "  " + finding + '\n';
  return report;
}

}  // namespace koyomaru::stamp
