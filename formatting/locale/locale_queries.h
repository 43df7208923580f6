#pragma once

#include <optional>
#include <string>

#include "formatting/locale/locale_source.h"

namespace koyomaru {

// The three kinds of locale query, each for one locale. A failure is an empty optional, or the
// default number.
class LocaleQueries {
 public:
  LocaleQueries(LocaleSource& source, LocaleId locale) : source_(source), locale_(locale) {}

  // The answer without its NUL, given room for 256 bytes.
  std::optional<std::string> Text(LocaleInfoType type) const;
  // The first byte of a one-byte answer that fits in 2 bytes with its NUL; an empty answer fails.
  std::optional<char> Char(LocaleInfoType type) const;
  // A text answer read as a decimal integer; `fallback` when it fails or is not a number.
  int Number(LocaleInfoType type, int fallback) const;

 private:
  LocaleSource& source_;
  LocaleId locale_;
};

}  // namespace koyomaru
