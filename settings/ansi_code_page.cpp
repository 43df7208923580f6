/*
 * Both conversions go by way of UTF-16, and only the converted bytes are kept.
 */
#include "settings/ansi_code_page.h"

#include "base/cp932_text.h"

namespace koyomaru {

std::string AnsiFromUtf8(std::string_view utf8) {
  return Cp932FromUtf16(Utf16FromUtf8(utf8)).bytes;
}

std::string Utf8FromAnsi(std::string_view ansi) { return Utf8FromUtf16(Utf16FromCp932(ansi)); }

}  // namespace koyomaru
