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

#include "tests/wine-helpers/helper_console_win.h"
#include "tests/wine-helpers/open_clipboard_win.h"

namespace {

struct WindowDestroyer {
  void operator()(HWND window) const { DestroyWindow(window); }
};
using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, WindowDestroyer>;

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
  koyomaru::helpers::OpenClipboardScope clipboard(window.get());
  if (!clipboard.open()) {
    std::fprintf(stderr, "clipboard-holder: OpenClipboard failed, error %lu\n", GetLastError());
    return 3;
  }
  if (!koyomaru::helpers::AnnounceAndHold("clipboard-holder", "holding", timeout, watch_stdin)) {
    return 1;
  }
  return 0;
}
