#include "base/path_text.h"

#include "base/cp932_text.h"

namespace koyomaru {

namespace {

std::u16string Utf16Of(const std::filesystem::path& path) {
#ifdef _WIN32
  static_assert(sizeof(wchar_t) == sizeof(char16_t));
  const std::wstring& native = path.native();
  return {reinterpret_cast<const char16_t*>(native.data()), native.size()};
#else
  return Utf16FromUtf8(path.native());
#endif
}

}  // namespace

std::string PathText(const std::filesystem::path& path) {
  return Cp932FromUtf16(Utf16Of(path)).bytes;
}

std::string PathUtf8(const std::filesystem::path& path) {
#ifdef _WIN32
  return Utf8FromUtf16(Utf16Of(path));
#else
  return path.native();
#endif
}

}  // namespace koyomaru
