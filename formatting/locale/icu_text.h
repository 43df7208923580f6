#pragma once

#include <optional>
#include <string>

#include <unicode/unistr.h>

namespace koyomaru {

// The text in code page 932, by the program's one crossing (base/cp932_text.h), so that ICU's
// answers meet the same table as every other text; empty when a character has no place in it,
// so that the query that asked for it fails rather than answering a mangled text.
std::optional<std::string> ToAnsiText(const icu::UnicodeString& text);

}  // namespace koyomaru
