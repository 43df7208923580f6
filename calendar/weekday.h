#pragma once

#include <cstdint>

namespace koyomaru {

// A day of the week. One type for both orders the program needs: the locale's day names run
// from Sunday, the weeks of Japanese offices from Monday.
class Weekday {
 public:
  // 0 Sunday ... 6 Saturday.
  constexpr explicit Weekday(unsigned fromSunday)
      : fromSunday_(static_cast<std::uint8_t>(fromSunday % 7)) {}

  // [0, 6], Sunday first: the index into the locale's lists of day names.
  constexpr unsigned FromSunday() const { return fromSunday_; }
  // [0, 6], Monday first: the place in a Monday-to-Sunday week.
  constexpr unsigned FromMonday() const { return (fromSunday_ + 6u) % 7u; }
  constexpr bool IsWeekend() const { return fromSunday_ == 0 || fromSunday_ == 6; }

  friend constexpr bool operator==(Weekday, Weekday) = default;

 private:
  std::uint8_t fromSunday_;
};

inline constexpr Weekday kSunday{0};
inline constexpr Weekday kMonday{1};
inline constexpr Weekday kTuesday{2};
inline constexpr Weekday kWednesday{3};
inline constexpr Weekday kThursday{4};
inline constexpr Weekday kFriday{5};
inline constexpr Weekday kSaturday{6};

// [0, 6]: the days from a `from` on to the first `to` at or after it.
constexpr int DaysFrom(Weekday from, Weekday to) {
  return static_cast<int>((to.FromSunday() + 7u - from.FromSunday()) % 7u);
}

// The weekday of a day number (as in calendar/civil_days.h): 1899-12-30, day 0, was a Saturday.
constexpr Weekday WeekdayOf(std::int64_t dayNumber) {
  const std::int64_t shifted = (dayNumber + 6) % 7;  // [-6, 6]
  return Weekday(static_cast<unsigned>(shifted < 0 ? shifted + 7 : shifted));
}

static_assert(WeekdayOf(0) == kSaturday && WeekdayOf(-1) == kFriday && WeekdayOf(1) == kSunday);
static_assert(WeekdayOf(35991) == kWednesday);  // 1998-07-15
static_assert(kMonday.FromMonday() == 0 && kSunday.FromMonday() == 6);
static_assert(DaysFrom(kFriday, kMonday) == 3 && DaysFrom(kMonday, kMonday) == 0);

}  // namespace koyomaru
