#pragma once

#include <cstdint>

#include "calendar/civil_days.h"

namespace koyomaru {

// A local date and time as days since 1899-12-30, the fraction being the time of day.
using Moment = double;

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

// One reading of the local clock, field by field as the system gives it.
struct ClockReading {
  CivilDate date;
  TimeOfDay time;
};

// Raises EConvertError for a date or time that a moment cannot hold.
Moment EncodeMoment(const ClockReading& reading);

constexpr std::int64_t kMillisecondsPerDay = 86'400'000;

// A moment rounded to the millisecond and split into its day number and its time of day.
struct SplitMoment {
  std::int64_t dayNumber;
  std::int64_t millisecondOfDay;  // [0, 86'399'999]
};

// The moment in whole milliseconds since 1899-12-30 00:00, halves rounded away from zero, so
// 23:59:59.9996 belongs to the next day.
inline std::int64_t MillisecondsOf(Moment moment) {
  const double scaled = moment * static_cast<double>(kMillisecondsPerDay);
  return static_cast<std::int64_t>(scaled < 0 ? scaled - 0.5 : scaled + 0.5);
}

// The day is the floor, which keeps the time of day positive before 1899-12-30 too and makes
// this the inverse of EncodeMoment there.
constexpr SplitMoment SplitOfMilliseconds(std::int64_t total) {
  std::int64_t day = total / kMillisecondsPerDay;
  std::int64_t rest = total % kMillisecondsPerDay;
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --day;
  }
  return SplitMoment{day, rest};
}

inline SplitMoment SplitOf(Moment moment) { return SplitOfMilliseconds(MillisecondsOf(moment)); }

// The fields of a time of day one by one, for a rendering that reads only some of them.
constexpr int HourOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 3'600'000);
}
constexpr int MinuteOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 60'000 % 60);
}
constexpr int SecondOf(std::uint32_t millisecondOfDay) {
  return static_cast<int>(millisecondOfDay / 1000 % 60);
}

constexpr TimeOfDay TimeOfDayOf(std::int64_t millisecondOfDay) {
  const auto ms = static_cast<std::uint32_t>(millisecondOfDay);
  return TimeOfDay{HourOf(ms), MinuteOf(ms), SecondOf(ms), static_cast<int>(ms % 1000)};
}

static_assert(TimeOfDayOf(86'399'999).hour == 23 && TimeOfDayOf(86'399'999).minute == 59 &&
              TimeOfDayOf(86'399'999).second == 59 && TimeOfDayOf(86'399'999).millisecond == 999);
static_assert(TimeOfDayOf(75'903'004).hour == 21 && TimeOfDayOf(75'903'004).minute == 5 &&
              TimeOfDayOf(75'903'004).second == 3 && TimeOfDayOf(75'903'004).millisecond == 4);
static_assert(HourOf(86'399'999) == 23 && MinuteOf(86'399'999) == 59 && SecondOf(86'399'999) == 59);
static_assert(HourOf(75'903'004) == 21 && MinuteOf(75'903'004) == 5 && SecondOf(75'903'004) == 3);

}  // namespace koyomaru
