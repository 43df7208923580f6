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

#include "hotkey/key_combination.h"
#include "tools/wine-helpers/helper_console_win.h"

namespace {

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
  const auto combination =
      text != nullptr ? koyomaru::ParseKeyCombination(text).combination : std::nullopt;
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
  HANDLE stdin_closed = CreateEventA(nullptr, TRUE, FALSE, nullptr);
  if (watch_stdin) {
    HANDLE worker = CreateThread(nullptr, 0, DrainStdin, stdin_closed, 0, nullptr);
    if (worker == nullptr) {
      std::fprintf(stderr, "hotkey-holder: CreateThread failed, error %lu\n", GetLastError());
      return 1;
    }
    CloseHandle(worker);
  }
  koyomaru::helpers::Announce("holding");
  WaitForSingleObject(stdin_closed, timeout);
  CloseHandle(stdin_closed);
  UnregisterHotKey(nullptr, 1);
  return 0;
}
