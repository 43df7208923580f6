#include "formatting/moment.h"

#include <cmath>
#include <cstdint>

#include "formatting/civil_days.h"
#include "platform/errors.h"

namespace koyomaru {
// Rounds to the millisecond first, so 23:59:59.9996 belongs to the next day. The day is the
// floor, which keeps the time of day positive before 1899-12-30 too and makes this the inverse
// of EncodeMoment there.
SplitMoment SplitOf(Moment moment) {
  const std::int64_t total = std::llround(moment * static_cast<double>(kMillisecondsPerDay));
  std::int64_t day = total / kMillisecondsPerDay;
  std::int64_t rest = total % kMillisecondsPerDay;
  if (rest < 0) {
    rest += kMillisecondsPerDay;
    --day;
  }
  return SplitMoment{day, rest};
}

CivilDate DecodeDate(Moment moment) { return CivilDateOf(SplitOf(moment).dayNumber); }

TimeOfDay DecodeTime(Moment moment) {
  const auto ms = static_cast<int>(SplitOf(moment).millisecondOfDay);
  return TimeOfDay{ms / 3'600'000, ms / 60'000 % 60, ms / 1000 % 60, ms % 1000};
}

int DayOfWeek(Moment moment) { return WeekdayOf(SplitOf(moment).dayNumber); }

Moment EncodeMoment(const ClockReading& reading) {
  const CivilDate& date = reading.date;
  if (date.year < 1 || date.year > 9999 || date.month < 1 || date.month > 12 || date.day < 1 ||
      date.day > DaysInMonth(date.year, date.month)) {
    throw EConvertError("日付に変換できない値が渡されました");
  }
  const TimeOfDay& time = reading.time;
  if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
      time.second > 59 || time.millisecond < 0 || time.millisecond > 999) {
    throw EConvertError("時刻に変換できない値が渡されました");
  }
  const std::int64_t ms =
      time.hour * 3'600'000 + time.minute * 60'000 + time.second * 1000 + time.millisecond;
  return static_cast<double>(DayNumberOf(date)) +
         static_cast<double>(ms) / static_cast<double>(kMillisecondsPerDay);
}

Moment CurrentMoment(LocalClock& clock) { return EncodeMoment(clock.Now()); }

}  // namespace koyomaru
