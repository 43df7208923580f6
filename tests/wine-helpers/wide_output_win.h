// What the Wine test helpers print of a text that Windows handed them as UTF-16: UTF-8 for the
// shell, or code page 932 bytes for a test that compares Shift_JIS. Each conversion names its
// code page, so that the output is the same whichever ANSI code page Wine took from the Unix
// locale of the helper's own process.
#ifndef KOYOMARU_TOOLS_WINE_HELPERS_WIDE_OUTPUT_WIN_H_
#define KOYOMARU_TOOLS_WINE_HELPERS_WIDE_OUTPUT_WIN_H_

#include <windows.h>

#include <cstdio>
#include <string>
#include <string_view>

namespace koyomaru::helpers {

// Code page 932 without best fit: "José" must come out as "Jos?", not as a plausible "Jose"
// that would hide a lost character.
inline std::string Encode(std::wstring_view text, UINT codePage) {
  if (text.empty()) return {};
  const DWORD flags = codePage == CP_UTF8 ? 0 : WC_NO_BEST_FIT_CHARS;
  const int units = static_cast<int>(text.size());
  const int size = WideCharToMultiByte(codePage, flags, text.data(), units, nullptr, 0, nullptr,
                                       nullptr);
  std::string out(static_cast<std::size_t>(size > 0 ? size : 0), '\0');
  if (size > 0) {
    WideCharToMultiByte(codePage, flags, text.data(), units, out.data(), size, nullptr, nullptr);
  }
  return out;
}

inline std::string Utf8(std::wstring_view text) { return Encode(text, CP_UTF8); }

// One text as one field of an output line: CR dropped, LF and TAB spelled "\n" and "\t", so
// that a line holds exactly the fields the usage promises.
inline std::wstring OneLine(std::wstring_view text) {
  std::wstring out;
  for (wchar_t unit : text) {
    if (unit == L'\r') continue;
    if (unit == L'\n') {
      out += L"\\n";
    } else if (unit == L'\t') {
      out += L"\\t";
    } else {
      out += unit;
    }
  }
  return out;
}

// Writes bytes as they are: printf would stop at a NUL and the CRT must not translate.
inline void Write(const std::string& bytes) {
  std::fwrite(bytes.data(), 1, bytes.size(), stdout);
}

}  // namespace koyomaru::helpers

#endif  // KOYOMARU_TOOLS_WINE_HELPERS_WIDE_OUTPUT_WIN_H_
