/*
 * Answers whether a day is closed, and under which name, from one table for each calendar year. A
 * question about a day is checked against the day bounds, then goes through YearOf to
 * YearNumbered, which builds a missing table from the holidays file or the law and merges in the
 * user's own days. Finished tables are kept, and lastUsed_ spares the date conversion while
 * questions stay within one year.
 */
#include "days/holiday_calendar.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <memory>
#include <string_view>
#include <utility>
#include <vector>

#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"
#include "calendar/weekday.h"
#include "days/law_holidays.h"

namespace koyomaru {

// Both closed and holidayOf are indexed by day - firstDay, so 3 May of a common year is 122; slot
// 365 is used in leap years only.
struct HolidayCalendar::Year {
  std::int64_t firstDay;
  std::int64_t lastDay;
  std::bitset<366> closed;
  std::vector<Holiday> holidays;
  // For each day of the year, 1 + the index of its holiday, 0 for none.
  std::array<std::uint16_t, 366> holidayOf{};
};

HolidayCalendar::HolidayCalendar(HolidayFile file, OwnClosedDays own)
    : file_(std::move(file)), own_(std::move(own)), years_(kLastYear) {}
// Defined here because destroying the unique_ptrs needs Year to be complete, which it is not in
// the header.
HolidayCalendar::~HolidayCalendar() = default;
HolidayCalendar::HolidayCalendar(HolidayCalendar&&) noexcept = default;
HolidayCalendar& HolidayCalendar::operator=(HolidayCalendar&&) noexcept = default;

const HolidayCalendar::Year& HolidayCalendar::YearNumbered(int number) const {
  // Needs a number from 1 to kLastYear: the day bounds check or HolidaysOf's clamp comes first.
  std::unique_ptr<const Year>& kept = years_[static_cast<std::size_t>(number - 1)];
  if (kept) return *kept;

  auto year = std::make_unique<Year>();
  year->firstDay = DayNumberOf(CivilDate{number, 1, 1});
  year->lastDay = DayNumberOf(CivilDate{number, 12, 31});
  year->holidays = file_.Covers(number) ? file_.HolidaysOf(number) : LawHolidaysOf(number);
  std::vector<Holiday> own = own_.DaysOf(number);
  if (!own.empty()) {
    // A public holiday keeps its own name when the user closes the day too.
    std::vector<Holiday> merged;
    merged.reserve(year->holidays.size() + own.size());
    // For equal days std::merge puts the first range's element first and std::unique keeps the
    // first, so the public holidays must be the first range.
    std::merge(year->holidays.begin(), year->holidays.end(), own.begin(), own.end(),
               std::back_inserter(merged), Holiday::ByDay{});
    merged.erase(std::unique(merged.begin(), merged.end(), Holiday::SameDay), merged.end());
    year->holidays = std::move(merged);
  }

  for (std::int64_t day = year->firstDay; day <= year->lastDay; ++day) {
    if (WeekdayOf(day).IsWeekend())
      year->closed.set(static_cast<std::size_t>(day - year->firstDay));
  }
  for (std::size_t i = 0; i < year->holidays.size(); ++i) {
    const auto index = static_cast<std::size_t>(year->holidays[i].day - year->firstDay);
    year->closed.set(index);
    year->holidayOf[index] = static_cast<std::uint16_t>(i + 1);
  }
  kept = std::move(year);
  return *kept;
}

const HolidayCalendar::Year& HolidayCalendar::YearOf(std::int64_t day) const {
  if (lastUsed_ == nullptr || day < lastUsed_->firstDay || day > lastUsed_->lastDay) {
    lastUsed_ = &YearNumbered(CivilDateOf(day).year);
  }
  return *lastUsed_;
}

bool HolidayCalendar::IsClosed(std::int64_t day) const {
  if (!IsWithinDayBounds(day)) return false;
  const Year& year = YearOf(day);
  return year.closed[static_cast<std::size_t>(day - year.firstDay)];
}

std::string_view HolidayCalendar::NameOf(std::int64_t day) const {
  if (!IsWithinDayBounds(day)) return {};
  const Year& year = YearOf(day);
  const std::uint16_t holiday = year.holidayOf[static_cast<std::size_t>(day - year.firstDay)];
  // Looked up before the weekday, so a holiday on a Saturday gives its own name.
  if (holiday != 0) return year.holidays[holiday - 1u].name;
  const Weekday weekday = WeekdayOf(day);
  if (weekday == kSaturday) return "土曜日";
  if (weekday == kSunday) return "日曜日";
  return {};
}

const std::vector<Holiday>& HolidayCalendar::HolidaysOf(int year) const {
  return YearNumbered(std::clamp(year, kFirstYear, kLastYear)).holidays;
}

bool HolidayCalendar::IsCertain(int year) const {
  return file_.Covers(year) || IsCertainLawYear(year);
}

}  // namespace koyomaru
