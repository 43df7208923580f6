#pragma once

#include <cstddef>
#include <string_view>

#include "formatting/system_locale.h"

namespace koyomaru {

// Helpers of the pattern walk that only look at the pattern's bytes.

// The byte at `at` and every directly following byte of the same value.
std::size_t RunLength(std::string_view pattern, std::size_t at);

// Whether the pattern from `at` on begins with `upperText`, ASCII letters in either case.
bool StartsWithNoCase(std::string_view pattern, std::size_t at, std::string_view upperText);

// Whether an am/pm marker ("AM/PM", "A/P", "AMPM") follows before the next "h" or the next
// other "a" outside quotes, looking from `from` on; decides the 12-hour form of an hour.
bool MarkerAhead(std::string_view pattern, std::size_t from, const SystemLocale& system);

// The position of the quote that closes the literal opened at `open`, or the pattern's size.
std::size_t LiteralEnd(std::string_view pattern, std::size_t open, const SystemLocale& system);

}  // namespace koyomaru
