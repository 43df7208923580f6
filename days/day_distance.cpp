#include "days/day_distance.h"

namespace koyomaru {

DayDistance DistanceBetween(std::int64_t first, std::int64_t second,
                            const HolidayCalendar& calendar) {
  const bool forward = first <= second;
  // The half-open span (low, high] forward, [low, high) backward, walked a day at a time: the
  // calendar answers a bit test a day, so even the whole range a moment holds takes
  // milliseconds.
  const std::int64_t low = forward ? first + 1 : second;
  const std::int64_t high = forward ? second : first - 1;
  std::int64_t business = 0;
  for (std::int64_t day = low; day <= high; ++day) {
    if (!calendar.IsClosed(day)) ++business;
  }
  return DayDistance{second - first, forward ? business : -business};
}

}  // namespace koyomaru
