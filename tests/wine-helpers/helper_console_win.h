// Shared bits of the Wine test helpers: line-oriented output that a shell test can read at
// once, the optional time-out argument, and holding something until then.
#ifndef KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_
#define KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_

#include <windows.h>

#include <fcntl.h>
#include <io.h>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <type_traits>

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

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

// Reads standard input to its end on a worker, then signals the event it was given.
inline DWORD WINAPI SignalEndOfStdin(void* event) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  SetEvent(static_cast<HANDLE>(event));
  return 0;
}

// Prints `ready`, then waits until `timeout` has passed or, with `untilStdinEnds`, until standard
// input reaches its end (a test closes the pipe to let go), whichever comes first. Returns false
// after telling on stderr what failed, and without printing `ready`, when it cannot watch the
// input.
inline bool AnnounceAndHold(const char* program, const char* ready, DWORD timeout,
                            bool untilStdinEnds) {
  UniqueHandle stdinEnded(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (!stdinEnded) {
    std::fprintf(stderr, "%s: CreateEventA failed, error %lu\n", program, GetLastError());
    return false;
  }
  if (untilStdinEnds) {
    UniqueHandle worker(CreateThread(nullptr, 0, SignalEndOfStdin, stdinEnded.get(), 0, nullptr));
    if (!worker) {
      std::fprintf(stderr, "%s: CreateThread failed, error %lu\n", program, GetLastError());
      return false;
    }
  }
  Announce(ready);
  WaitForSingleObject(stdinEnded.get(), timeout);
  return true;
}

}  // namespace koyomaru::helpers

#endif  // KOYOMARU_TOOLS_WINE_HELPERS_HELPER_CONSOLE_WIN_H_
