#pragma once

#include "calendar/moment.h"

namespace koyomaru {

// Reads the local civil time; the Windows binding uses GetLocalTime.
class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual ClockReading Now() = 0;
};

inline Moment CurrentMoment(LocalClock& clock) { return EncodeMoment(clock.Now()); }

// The machine's local clock, to the millisecond: GetLocalTime on Windows
// (koyomaru_formatting_win), the C library's local time elsewhere (koyomaru_formatting).
class SystemLocalClock final : public LocalClock {
 public:
  ClockReading Now() override;
};

}  // namespace koyomaru
