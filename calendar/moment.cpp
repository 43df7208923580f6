/*
 * Turns a clock reading into a moment, refusing fields out of range with EConvertError before any
 * arithmetic.
 */
#include "calendar/moment.h"

#include <cstdint>

#include "base/errors.h"
#include "calendar/day_bounds.h"

namespace koyomaru {

Moment EncodeMoment(const ClockReading& reading) {
  if (!IsWithinDayBounds(reading.date)) throw EConvertError("日付に変換できない値が渡されました");
  const TimeOfDay& time = reading.time;
  if (time.hour < 0 || time.hour > 23 || time.minute < 0 || time.minute > 59 || time.second < 0 ||
      time.second > 59 || time.millisecond < 0 || time.millisecond > 999) {
    throw EConvertError("時刻に変換できない値が渡されました");
  }
  // At most 86'399'999 after the checks above, so the int sum cannot overflow before it widens.
  const std::int64_t ms =
      time.hour * 3'600'000 + time.minute * 60'000 + time.second * 1000 + time.millisecond;
  // The fraction is added before day 0 too: 1899-12-29 06:00 is -1 + 0.25 = -0.75.
  return static_cast<double>(DayNumberOf(reading.date)) +
         static_cast<double>(ms) / static_cast<double>(kMillisecondsPerDay);
}

}  // namespace koyomaru
