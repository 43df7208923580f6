/*
 * Converts ICU text to code page 932 through Cp932FromUtf16 and gives up the whole text when the
 * conversion is not complete.
 */
#include "formatting/locale/icu_text.h"

#include <cstddef>
#include <string_view>
#include <utility>

#include "base/cp932_text.h"

namespace koyomaru {

std::optional<std::string> ToAnsiText(const icu::UnicodeString& text) {
  Cp932Text cp932 = Cp932FromUtf16(
      std::u16string_view(text.getBuffer(), static_cast<std::size_t>(text.length())));
  if (!cp932.Complete()) return std::nullopt;
  return std::move(cp932.bytes);
}

}  // namespace koyomaru
