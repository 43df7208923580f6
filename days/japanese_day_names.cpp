#include "days/japanese_day_names.h"

#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "days/day_expression.h"

namespace koyomaru {

namespace {

struct FixedName {
  std::string_view name;
  std::string_view canonical;
};

// For a canonical text with several names, the first is the one shown.
constexpr FixedName kFixedNames[] = {
    {"今日", "+0d"},           {"明日", "+1d"},       {"昨日", "-1d"},
    {"明後日", "+2d"},         {"一昨日", "-2d"},     {"翌営業日", "+1b"},
    {"前営業日", "-1b"},       {"月初", "som"},       {"今月初", "som"},
    {"今月末", "eom"},         {"月末", "eom"},       {"来月初", "+1m som"},
    {"来月末", "+1m eom"},     {"先月末", "-1m eom"}, {"月末営業日", "eom -0b"},
    {"月初営業日", "som +0b"},
};

struct WeekPrefix {
  std::string_view name;
  std::string_view canonical;  // put before the weekday's code
};

constexpr WeekPrefix kWeekPrefixes[] = {
    {"今週", ""}, {"来週", "+1w "}, {"先週", "-1w "}, {"次の", ">"}, {"前の", "<"},
};

constexpr std::array<std::string_view, 7> kWeekdayNames = {"月曜", "火曜", "水曜", "木曜",
                                                           "金曜", "土曜", "日曜"};
constexpr std::array<std::string_view, 7> kWeekdayCodes = {"mon", "tue", "wed", "thu",
                                                           "fri", "sat", "sun"};
constexpr std::string_view kDaySuffix = "日";  // 月曜日 as well as 月曜

struct CountedName {
  std::string_view suffix;
  std::string_view sign;
  char unit;
  bool shown;  // the spelling DisplayNameOf gives
};

constexpr CountedName kCountedNames[] = {
    {"日後", "+", 'd', true},     {"日前", "-", 'd', true},    {"営業日後", "+", 'b', true},
    {"営業日前", "-", 'b', true}, {"週間後", "+", 'w', true},  {"週間前", "-", 'w', true},
    {"か月後", "+", 'm', true},   {"か月前", "-", 'm', true},  {"ヶ月後", "+", 'm', false},
    {"ヶ月前", "-", 'm', false},  {"カ月後", "+", 'm', false}, {"カ月前", "-", 'm', false},
    {"ヵ月後", "+", 'm', false},  {"ヵ月前", "-", 'm', false}, {"年後", "+", 'y', true},
    {"年前", "-", 'y', true},
};

constexpr std::array<std::string_view, 10> kFullWidthDigits = {"０", "１", "２", "３", "４",
                                                               "５", "６", "７", "８", "９"};

// The ASCII digits of the number at the front of `text` (ASCII or full-width digits), which is
// left holding what follows.
std::string TakeDigits(std::string_view& text) {
  std::string digits;
  for (;;) {
    if (!text.empty() && text.front() >= '0' && text.front() <= '9') {
      digits += text.front();
      text.remove_prefix(1);
      continue;
    }
    bool found = false;
    for (std::size_t i = 0; i < kFullWidthDigits.size() && !found; ++i) {
      if (text.starts_with(kFullWidthDigits[i])) {
        digits += static_cast<char>('0' + i);
        text.remove_prefix(kFullWidthDigits[i].size());
        found = true;
      }
    }
    if (!found) return digits;
  }
}

std::optional<std::string> CanonicalOfWeekdayName(std::string_view name) {
  for (const WeekPrefix& prefix : kWeekPrefixes) {
    if (!name.starts_with(prefix.name)) continue;
    std::string_view weekday = name.substr(prefix.name.size());
    if (weekday.ends_with(kDaySuffix) && weekday.size() > kDaySuffix.size()) {
      const std::string_view withoutSuffix = weekday.substr(0, weekday.size() - kDaySuffix.size());
      for (const std::string_view known : kWeekdayNames) {
        if (withoutSuffix == known) weekday = withoutSuffix;
      }
    }
    for (std::size_t i = 0; i < kWeekdayNames.size(); ++i) {
      if (weekday == kWeekdayNames[i]) {
        return std::string(prefix.canonical) + std::string(kWeekdayCodes[i]);
      }
    }
  }
  return std::nullopt;
}

std::optional<std::string> NameOfCanonical(std::string_view canonical) {
  for (const FixedName& fixed : kFixedNames) {
    if (fixed.canonical == canonical) return std::string(fixed.name);
  }
  for (const WeekPrefix& prefix : kWeekPrefixes) {
    for (std::size_t i = 0; i < kWeekdayCodes.size(); ++i) {
      if (canonical == std::string(prefix.canonical) + std::string(kWeekdayCodes[i])) {
        return std::string(prefix.name) + std::string(kWeekdayNames[i]);
      }
    }
  }
  // ±N and a unit, N from 1 (+0w has no natural name).
  if (canonical.size() < 3 || canonical.find(' ') != std::string_view::npos) return std::nullopt;
  const std::string_view count = canonical.substr(1, canonical.size() - 2);
  if (count.starts_with('0')) return std::nullopt;
  for (const CountedName& counted : kCountedNames) {
    if (counted.shown && canonical.starts_with(counted.sign) && canonical.back() == counted.unit) {
      return std::string(count) + std::string(counted.suffix);
    }
  }
  return std::nullopt;
}

}  // namespace

std::optional<std::string> CanonicalOfJapaneseName(std::string_view name) {
  for (const FixedName& fixed : kFixedNames) {
    if (fixed.name == name) return std::string(fixed.canonical);
  }
  if (std::optional<std::string> weekday = CanonicalOfWeekdayName(name)) return weekday;
  std::string_view rest = name;
  const std::string digits = TakeDigits(rest);
  if (digits.empty()) return std::nullopt;
  for (const CountedName& counted : kCountedNames) {
    if (rest == counted.suffix) return std::string(counted.sign) + digits + counted.unit;
  }
  return std::nullopt;
}

std::string DisplayNameOf(const DayExpression& expression) {
  const std::string canonical = expression.Canonical();
  return NameOfCanonical(canonical).value_or(canonical);
}

}  // namespace koyomaru
