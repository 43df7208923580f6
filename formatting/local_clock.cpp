#include "formatting/local_clock.h"

#include <ctime>

namespace koyomaru {

// <chrono> cannot be used here: its "µs" has no form in the code page of our literals.
ClockReading SystemLocalClock::Now() {
  std::timespec now{};
  std::timespec_get(&now, TIME_UTC);
  std::tm local{};
  localtime_r(&now.tv_sec, &local);
  return ClockReading{CivilDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday},
                      TimeOfDay{local.tm_hour, local.tm_min, local.tm_sec,
                                static_cast<int>(now.tv_nsec / 1'000'000)}};
}

}  // namespace koyomaru
