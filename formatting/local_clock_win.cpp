/*
 * Reads the Windows local time in one call, so date and time of day belong together.
 */
#include <windows.h>

#include "formatting/local_clock.h"

namespace koyomaru {

ClockReading SystemLocalClock::Now() {
  SYSTEMTIME now;
  GetLocalTime(&now);
  return ClockReading{CivilDate{now.wYear, now.wMonth, now.wDay},
                      TimeOfDay{now.wHour, now.wMinute, now.wSecond, now.wMilliseconds}};
}

}  // namespace koyomaru
