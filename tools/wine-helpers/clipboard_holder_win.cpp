// clipboard-holder [seconds] [--stdin]
//
// Opens the clipboard and keeps it open, so that every other program's OpenClipboard fails
// meanwhile (error 5). It opens it for a hidden message-only window of its own: Wine lets a
// second OpenClipboard(NULL) through while the clipboard is open for NULL, so a holder that
// passed NULL would not stop a program that does the same. Prints "holding" once it has the
// clipboard. Releases it and exits 0 when the seconds have passed, or, with --stdin or without
// seconds, when its standard input reaches its end (close the pipe to release). Killing it releases
// the clipboard too. Exit 3: the clipboard could not be opened (someone else holds it); exit 2: bad
// arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <memory>

#include "tools/wine-helpers/helper_console_win.h"

namespace {

struct HandleCloser {
  void operator()(HANDLE handle) const { CloseHandle(handle); }
};
using UniqueHandle = std::unique_ptr<std::remove_pointer_t<HANDLE>, HandleCloser>;

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

// The clipboard belongs to the thread that opened it, so this lives on the main thread.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

// Reads standard input to its end on a worker, then signals the event it was given.
DWORD WINAPI DrainStdin(void* event) {
  HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  char buffer[256];
  DWORD read = 0;
  while (ReadFile(input, buffer, sizeof buffer, &read, nullptr) && read > 0) {
  }
  SetEvent(static_cast<HANDLE>(event));
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  koyomaru::helpers::UseBinaryStdout();
  const char* seconds = nullptr;
  bool watch_stdin = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--stdin") == 0) {
      watch_stdin = true;
    } else if (seconds == nullptr) {
      seconds = argv[i];
    } else {
      std::fprintf(stderr, "usage: clipboard-holder [seconds] [--stdin]\n");
      return 2;
    }
  }
  DWORD timeout = INFINITE;
  if (!koyomaru::helpers::ParseSeconds(seconds, &timeout)) {
    std::fprintf(stderr, "clipboard-holder: bad number of seconds: %s\n", seconds);
    return 2;
  }
  if (seconds == nullptr) watch_stdin = true;

  UniqueWindow window(CreateWindowExA(0, "STATIC", "clipboard-holder", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                      nullptr, GetModuleHandleA(nullptr), nullptr));
  if (!window) {
    std::fprintf(stderr, "clipboard-holder: CreateWindowExA failed, error %lu\n", GetLastError());
    return 1;
  }
  OpenClipboardScope clipboard(window.get());
  if (!clipboard.open()) {
    std::fprintf(stderr, "clipboard-holder: OpenClipboard failed, error %lu\n", GetLastError());
    return 3;
  }

  UniqueHandle stdin_closed(CreateEventA(nullptr, TRUE, FALSE, nullptr));
  if (watch_stdin) {
    UniqueHandle worker(CreateThread(nullptr, 0, DrainStdin, stdin_closed.get(), 0, nullptr));
    if (!worker) {
      std::fprintf(stderr, "clipboard-holder: CreateThread failed, error %lu\n", GetLastError());
      return 1;
    }
  }
  koyomaru::helpers::Announce("holding");
  WaitForSingleObject(stdin_closed.get(), timeout);
  return 0;
}
