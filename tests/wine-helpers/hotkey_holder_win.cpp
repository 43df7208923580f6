// hotkey-holder <combination> [seconds] [--stdin]
//
// Registers a global hotkey such as "Ctrl+Alt+D" for itself, as another program would, so that
// a second RegisterHotKey of the same combination fails meanwhile. Prints "holding" once it has
// it. Lets go and exits 0 when the seconds have passed, or, with --stdin or without seconds,
// when its standard input reaches its end; a kill lets go too. Exit 3: the combination could
// not be registered (someone else holds it); exit 2: bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <optional>

#include "hotkey/key_combination.h"
#include "tests/wine-helpers/helper_console_win.h"

int main(int argc, char** argv) {
  koyomaru::helpers::UseBinaryStdout();
  const char* text = nullptr;
  const char* seconds = nullptr;
  bool watch_stdin = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--stdin") == 0) {
      watch_stdin = true;
    } else if (text == nullptr) {
      text = argv[i];
    } else if (seconds == nullptr) {
      seconds = argv[i];
    } else {
      text = nullptr;
      break;
    }
  }
  DWORD timeout = INFINITE;
  // Assigned rather than chosen by ?:, which GCC at -Os takes for a read of an empty optional.
  std::optional<koyomaru::KeyCombination> combination;
  if (text != nullptr) combination = koyomaru::ParseKeyCombination(text).combination;
  if (!combination || !koyomaru::helpers::ParseSeconds(seconds, &timeout)) {
    std::fprintf(stderr, "usage: hotkey-holder <combination> [seconds] [--stdin]\n");
    return 2;
  }
  if (seconds == nullptr) watch_stdin = true;

  // For the thread: its WM_HOTKEY messages wait in its queue unread.
  if (!RegisterHotKey(nullptr, 1, combination->modifiers, combination->virtualKey)) {
    std::fprintf(stderr, "hotkey-holder: RegisterHotKey failed, error %lu\n", GetLastError());
    return 3;
  }
  const bool held =
      koyomaru::helpers::AnnounceAndHold("hotkey-holder", "holding", timeout, watch_stdin);
  UnregisterHotKey(nullptr, 1);
  return held ? 0 : 1;
}
