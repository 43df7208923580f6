#pragma once

#include <string>
#include <string_view>

#include "base/system_locale.h"

namespace koyomaru {

// Turns a date picture of the locale into a pattern. Under an era calendar (types 3, 4, 5) the
// picture's era and year letters become the pattern's era tokens; a Chinese, Japanese or Korean
// picture under any other calendar loses its era letters, which the Gregorian date cannot fill;
// anything else stays as it is. Double-byte characters (by the lead-byte set of `system`) are
// never split or rewritten.
std::string TranslateDatePicture(std::string_view picture, int calendarType, int primaryLanguage,
                                 const SystemLocale& system);

}  // namespace koyomaru
