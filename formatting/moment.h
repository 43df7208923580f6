#pragma once

#include <cstdint>

namespace koyomaru {

// A local date and time as days since 1899-12-30, the fraction being the time of day.
using Moment = double;

struct CivilDate {
  int year = 1;  // 1..9999
  int month = 1;
  int day = 1;
};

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

// Reads the local civil time; the Windows binding uses GetLocalTime.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual ClockReading Now() = 0;
};

Moment CurrentMoment(LocalClock& clock);

}  // namespace koyomaru
