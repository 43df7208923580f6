#pragma once

#include <string>
#include <string_view>

#include "base/cp932_text.h"

namespace koyomaru {

// The Windows side of the text crossing: wchar_t is UTF-16 there, unit for unit.

inline std::wstring WideFromCp932(std::string_view cp932) {
  const std::u16string utf16 = Utf16FromCp932(cp932);
  return {utf16.begin(), utf16.end()};
}

inline Cp932Text Cp932FromWide(std::wstring_view wide) {
  return Cp932FromUtf16({reinterpret_cast<const char16_t*>(wide.data()), wide.size()});
}

inline std::string Utf8FromWide(std::wstring_view wide) {
  return Utf8FromUtf16({reinterpret_cast<const char16_t*>(wide.data()), wide.size()});
}

}  // namespace koyomaru
