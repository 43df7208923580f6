#include "base/long_path_win.h"

#include <string_view>

namespace koyomaru {

std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
  std::wstring text = std::filesystem::path(path).make_preferred().native();
  const std::wstring_view view(text);
  if (view.starts_with(L"\\\\?\\") || view.starts_with(L"\\\\.\\")) return text;
  // The "\\?\" form resolves no "." or "..", so the path is made plain first; the library's
  // normal form keeps a drive's root but not a server's, so a UNC path is taken as it is.
  if (view.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + text.substr(2);
  if (view.size() >= 3 && view[1] == L':' && view[2] == L'\\') {
    return L"\\\\?\\" + std::filesystem::path(text).lexically_normal().native();
  }
  return text;
}

}  // namespace koyomaru
