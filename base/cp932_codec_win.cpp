/*
 * Converts text between UTF-16 and code page 932 or UTF-8 with the Windows functions, refusing
 * input that has no exact form. Each conversion runs twice, first without a buffer to learn the
 * length, then into a string resized to it, and the second count must equal the first. Both
 * decoders share one routine, while the encoders differ in how Windows reports a character it
 * cannot convert.
 */
#include <windows.h>

#include <string>
#include <string_view>

#include "base/cp932_codec.h"

namespace koyomaru::codec {
namespace {

constexpr UINT kCp932 = 932;

bool Decode(UINT codePage, std::string_view bytes, std::u16string& out) {
  out.clear();
  // Windows returns 0 for a zero length, the same as for a failure, so empty text succeeds here.
  if (bytes.empty()) return true;
  const int size = static_cast<int>(bytes.size());
  const int units =
      MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size, nullptr, 0);
  if (units <= 0) return false;
  out.resize(static_cast<std::size_t>(units));
  return MultiByteToWideChar(codePage, MB_ERR_INVALID_CHARS, bytes.data(), size,
                             reinterpret_cast<wchar_t*>(out.data()), units) == units;
}

}  // namespace

bool DecodeCp932(std::string_view cp932, std::u16string& out) { return Decode(kCp932, cp932, out); }

bool DecodeUtf8(std::string_view utf8, std::u16string& out) { return Decode(CP_UTF8, utf8, out); }

bool EncodeCp932(std::u16string_view utf16, std::string& out) {
  out.clear();
  if (utf16.empty()) return true;
  const auto* units = reinterpret_cast<const wchar_t*>(utf16.data());
  const int size = static_cast<int>(utf16.size());
  // No best fit: a character the code page lacks must be seen as lost, not swapped for a
  // look-alike.
  BOOL usedDefault = FALSE;
  const int bytes = WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, units, size, nullptr, 0,
                                        nullptr, &usedDefault);
  // A character the code page lacks still yields a positive count; only the flag tells.
  if (bytes <= 0 || usedDefault) return false;
  out.resize(static_cast<std::size_t>(bytes));
  return WideCharToMultiByte(kCp932, WC_NO_BEST_FIT_CHARS, units, size, out.data(), bytes, nullptr,
                             &usedDefault) == bytes &&
         !usedDefault;
}

bool EncodeUtf8(std::u16string_view utf16, std::string& out) {
  out.clear();
  if (utf16.empty()) return true;
  const auto* units = reinterpret_cast<const wchar_t*>(utf16.data());
  const int size = static_cast<int>(utf16.size());
  // WC_ERR_INVALID_CHARS makes an unpaired surrogate fail instead of becoming U+FFFD.
  const int bytes =
      WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, size, nullptr, 0, nullptr, nullptr);
  if (bytes <= 0) return false;
  out.resize(static_cast<std::size_t>(bytes));
  return WideCharToMultiByte(CP_UTF8, WC_ERR_INVALID_CHARS, units, size, out.data(), bytes, nullptr,
                             nullptr) == bytes;
}

}  // namespace koyomaru::codec
