#include "base/long_path_win.h"

#include <string_view>

namespace koyomaru {

std::wstring ExtendedLengthPath(const std::filesystem::path& path) {
  std::wstring text = path.lexically_normal().make_preferred().native();
  const std::wstring_view view(text);
  if (view.starts_with(L"\\\\?\\") || view.starts_with(L"\\\\.\\")) return text;
  if (view.size() >= 3 && view[1] == L':' && view[2] == L'\\') return L"\\\\?\\" + text;
  if (view.starts_with(L"\\\\")) return L"\\\\?\\UNC\\" + text.substr(2);
  return text;
}

}  // namespace koyomaru
