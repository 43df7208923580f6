// Shared bits of the Wine test helpers: line-oriented output that a shell test can read at
// once, and the optional time-out argument.
#ifndef KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_
#define KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <cstdlib>

namespace koyomaru::helpers {

// Tests compare whole lines, so "\n" must not become "\r\n".
inline void UseBinaryStdout() {
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

// Prints one line and pushes it out at once: the test waits for it.
inline void Announce(const char* line) {
  std::fputs(line, stdout);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// Whole seconds as milliseconds for WaitForSingleObject; INFINITE without an argument.
// Returns false for anything but a non-negative number.
inline bool ParseSeconds(const char* text, DWORD* milliseconds) {
  if (text == nullptr) {
    *milliseconds = INFINITE;
    return true;
  }
  char* end = nullptr;
  const double seconds = std::strtod(text, &end);
  if (end == text || *end != '\0' || !(seconds >= 0) || seconds > 86400) return false;
  *milliseconds = static_cast<DWORD>(seconds * 1000);
  return true;
}

}  // namespace koyomaru::helpers

#endif  // KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_
