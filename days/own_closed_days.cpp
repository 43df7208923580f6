/*
 * Reads the user's closed days from comma-separated text and lists those that fall in a given
 * year. ParseOwnClosedDays takes each item as either a full date or a month and day, alone or as a
 * range, with a name if one follows. Items that cannot be read are gathered into one message, and
 * the others are still returned beside it. Recurring items hold no year, so DaysOf expands them
 * afresh for the year asked about.
 */
#include "days/own_closed_days.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"

namespace koyomaru {

namespace {

constexpr std::string_view kGenericName = "休業日";

// Reads the digits at the front of `text`, at most `maxDigits` of them.
std::optional<int> TakeNumber(std::string_view& text, std::size_t maxDigits) {
  const std::string_view digits = LeadingAsciiDigits(text);
  // Too many digits are refused, not cut short: 123/4 does not become month 12.
  if (digits.size() > maxDigits) return std::nullopt;
  const std::optional<std::int64_t> value = AsciiNumber(digits);
  if (!value) return std::nullopt;
  text.remove_prefix(digits.size());
  return static_cast<int>(*value);
}

bool Take(std::string_view& text, char c) {
  if (text.empty() || text.front() != c) return false;
  text.remove_prefix(1);
  return true;
}

struct MonthDay {
  int month;
  int day;
};

// m/d, any day a month can have in some year (2/29 included).
std::optional<MonthDay> TakeMonthDay(std::string_view& text) {
  const std::optional<int> month = TakeNumber(text, 2);
  if (!month || !Take(text, '/')) return std::nullopt;
  const std::optional<int> day = TakeNumber(text, 2);
  // 2000 is a leap year, so February is allowed 29 days.
  if (!day || *month < 1 || *month > 12 || *day < 1 || *day > DaysInMonth(2000, *month)) {
    return std::nullopt;
  }
  return MonthDay{*month, *day};
}

std::optional<std::int64_t> TakeDate(std::string_view& text) {
  const std::optional<int> year = TakeNumber(text, 4);
  if (!year || text.empty() || (text.front() != '-' && text.front() != '/')) return std::nullopt;
  const char separator = text.front();
  text.remove_prefix(1);
  const std::optional<int> month = TakeNumber(text, 2);
  if (!month || !Take(text, separator)) return std::nullopt;
  const std::optional<int> day = TakeNumber(text, 2);
  if (!day || !IsWithinDayBounds(CivilDate{*year, *month, *day})) return std::nullopt;
  return DayNumberOf(CivilDate{*year, *month, *day});
}

bool StartsWithYear(std::string_view item) {
  // A month has at most two digits, so four in front mean a year. Something must follow them: a
  // bare 2026 is tried as a month and day, and fails.
  return item.size() > 4 && LeadingAsciiDigits(item).size() >= 4;
}

// The name after the date part: empty text, or a blank and then the name.
std::optional<std::string> NameOf(std::string_view rest) {
  if (rest.empty()) return std::string(kGenericName);
  // A blank must part the date from the name, so 8/13夏休み is refused.
  if (!IsBlank(rest.front())) return std::nullopt;
  return std::string(TrimBlanks(rest));
}

// Days stay below 32, so these numbers sort as the calendar does: 1/3 is 35 and 12/29 is 413.
int OrdinalOf(int month, int day) { return month * 32 + day; }

}  // namespace

OwnClosedDays::OwnClosedDays(std::vector<Recurring> recurring, std::vector<Single> singles)
    : recurring_(std::move(recurring)), singles_(std::move(singles)) {}

std::vector<Holiday> OwnClosedDays::DaysOf(int year) const {
  std::vector<Holiday> days;
  const auto add = [&](std::int64_t day, const std::string& name) {
    days.push_back(Holiday{day, name, true});
  };
  for (const Recurring& item : recurring_) {
    const auto addMonthDays = [&](int fromMonth, int fromDay, int toMonth, int toDay) {
      for (int month = fromMonth; month <= toMonth; ++month) {
        const int first = month == fromMonth ? fromDay : 1;
        // Cuts the range to the month's real length. For an item of 2/29 in a common year, last is
        // 28 and first is 29, so no day is added.
        const int last = std::min(month == toMonth ? toDay : 31, DaysInMonth(year, month));
        for (int day = first; day <= last; ++day) {
          add(DayNumberOf(CivilDate{year, month, day}), item.name);
        }
      }
    };
    if (OrdinalOf(item.fromMonth, item.fromDay) <= OrdinalOf(item.toMonth, item.toDay)) {
      addMonthDays(item.fromMonth, item.fromDay, item.toMonth, item.toDay);
    } else {
      // The range runs over the new year. 12/29-1/3 gives each year its own 1/1 to 1/3, the tail
      // of the range begun the December before, and 12/29 to 12/31.
      addMonthDays(1, 1, item.toMonth, item.toDay);
      addMonthDays(item.fromMonth, item.fromDay, 12, 31);
    }
  }
  for (const Single& single : singles_) {
    if (CivilDateOf(single.day).year == year) add(single.day, single.name);
  }
  // Where items overlap, the one added first keeps its name: recurring items before single dates,
  // and each kind in the order held.
  std::stable_sort(days.begin(), days.end(), Holiday::ByDay{});
  days.erase(std::unique(days.begin(), days.end(), Holiday::SameDay), days.end());
  return days;
}

ParsedOwnClosedDays ParseOwnClosedDays(std::string_view text) {
  std::vector<OwnClosedDays::Recurring> recurring;
  std::vector<OwnClosedDays::Single> singles;
  std::string unreadable;
  std::size_t at = 0;
  // The last item sets at to one past the size, which ends the loop; an empty text or a trailing
  // comma gives one more empty item, which is skipped.
  while (at <= text.size()) {
    const std::size_t comma = std::min(text.find(',', at), text.size());
    const std::string_view item = TrimBlanks(text.substr(at, comma - at));
    at = comma + 1;
    if (item.empty()) continue;

    std::string_view rest = item;
    std::optional<std::string> name;
    if (StartsWithYear(item)) {
      const std::optional<std::int64_t> day = TakeDate(rest);
      if (day && (name = NameOf(rest))) {
        singles.push_back(OwnClosedDays::Single{*day, std::move(*name)});
        continue;
      }
    } else if (const std::optional<MonthDay> from = TakeMonthDay(rest)) {
      std::optional<MonthDay> to = from;
      // A lone 8/13 stays a range from 8/13 to 8/13, but a hyphen with no month and day after it
      // makes the item unreadable.
      if (Take(rest, '-')) to = TakeMonthDay(rest);
      if (to && (name = NameOf(rest))) {
        recurring.push_back(
            OwnClosedDays::Recurring{from->month, from->day, to->month, to->day, std::move(*name)});
        continue;
      }
    }
    unreadable += (unreadable.empty() ? "「" : "、「") + std::string(item) + "」";
  }
  std::string error;
  if (!unreadable.empty()) {
    error =
        "休業日の" + unreadable + "が読めません（12/29-1/3、8/13、2026-08-14 のように書きます）";
  }
  return ParsedOwnClosedDays{OwnClosedDays(std::move(recurring), std::move(singles)),
                             std::move(error)};
}

}  // namespace koyomaru
