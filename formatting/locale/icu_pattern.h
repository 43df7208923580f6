#pragma once

#include <unicode/unistr.h>

namespace koyomaru {

// What ICU's date and time patterns say in the terms of the system's date pictures and time
// numbers.

// An ICU date pattern as a date picture: y → yyyy (yy stays), M and L → M to MMMM, d and dd
// stay, E → ddd or dddd, G → gg; quoted text stays quoted, other letters are dropped.
icu::UnicodeString DatePictureOf(const icu::UnicodeString& pattern);

// The literal text between the first two fields of a pattern ("/" in y/MM/dd).
icu::UnicodeString SeparatorOf(const icu::UnicodeString& pattern);

// The clock that a short time pattern shows.
struct ClockFacts {
  bool twentyFourHour = false;   // H or k rather than h or K
  bool leadingZero = false;      // the hour in two digits
  bool markerFirst = false;      // the am/pm marker before the hour
  icu::UnicodeString separator;  // the literal text after the hour
};
ClockFacts ClockFactsOf(const icu::UnicodeString& timePattern);

}  // namespace koyomaru
