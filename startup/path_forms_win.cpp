#include "startup/path_forms_win.h"

#include <windows.h>

#include "base/cp932_text.h"

namespace koyomaru {

namespace {

using PathFunction = DWORD(WINAPI*)(LPCWSTR, LPWSTR, DWORD);

// Both functions answer the room they need when it is short, and 0 when they fail.
std::optional<std::string> Ask(PathFunction function, std::string_view path) {
  const std::u16string utf16 = Utf16FromUtf8(path);
  const std::wstring wide(utf16.begin(), utf16.end());
  std::wstring out(MAX_PATH, L'\0');
  DWORD length = function(wide.c_str(), out.data(), static_cast<DWORD>(out.size()));
  if (length >= out.size()) {
    out.resize(length);
    length = function(wide.c_str(), out.data(), static_cast<DWORD>(out.size()));
  }
  if (length == 0 || length >= out.size()) return std::nullopt;
  return Utf8FromUtf16({reinterpret_cast<const char16_t*>(out.data()), length});
}

}  // namespace

std::optional<std::string> Win32PathForms::ShortForm(std::string_view path) {
  const std::optional<std::string> shortPath = Ask(&GetShortPathNameW, path);
  // Where the volume keeps no 8.3 names, the function gives the long path back unchanged.
  if (!shortPath || *shortPath == path) return std::nullopt;
  return shortPath;
}

std::string Win32PathForms::LongForm(std::string_view path) {
  return Ask(&GetLongPathNameW, path).value_or(std::string(path));
}

}  // namespace koyomaru
