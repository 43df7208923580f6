#pragma once

#include "formatting/moment.h"

namespace koyomaru {

// The machine's local clock, to the millisecond: GetLocalTime on Windows
// (koyomaru_formatting_win), the C library's local time elsewhere (koyomaru_formatting).
class SystemLocalClock final : public LocalClock {
 public:
  ClockReading Now() override;
};

}  // namespace koyomaru
