/*
 * Gives a path as UTF-16, UTF-8 or code page 932 text, with UTF-16 as the step towards the last.
 */
#include "base/path_text.h"

#include "base/cp932_text.h"

namespace koyomaru {

std::u16string PathUtf16(const std::filesystem::path& path) {
#ifdef _WIN32
  // The cast below reads the path unit for unit, so both types must have the same size.
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const std::wstring& native = path.native();
  return {reinterpret_cast<const char16_t*>(native.data()), native.size()};
#else
  return Utf16FromUtf8(path.native());
#endif
}

std::string PathText(const std::filesystem::path& path) {
  return Cp932FromUtf16(PathUtf16(path)).bytes;
}

std::string PathUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
  return Utf8FromUtf16(PathUtf16(path));
#else
  return path.native();
#endif
}

}  // namespace koyomaru
