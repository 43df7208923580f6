// tray-blocker [--announce | --announce-now]
//
// Stands in for a notification area that is not ready yet, as at sign-in before Explorer has
// made its taskbar: a top-level window of the shell's tray class "Shell_TrayWnd", made after
// Explorer's so that Shell_NotifyIcon finds it first, which refuses every icon (its WM_COPYDATA
// answers 0). Prints "blocking" once the window is there, and "refused" for every call it
// refuses. When its standard input reaches its
// end it destroys the window, so that Explorer's own tray takes the icons again, and with
// --announce then broadcasts "TaskbarCreated" as Explorer does when its taskbar appears.
// --announce-now only broadcasts it, at once: Wine's Explorer does not when it starts again.
// Exit 0; 3 the window could not be made; 2 bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>

#include "tests/wine-helpers/helper_console_win.h"

namespace {

LRESULT CALLBACK RefusingTray(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    koyomaru::helpers::Announce("refused");
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void AnnounceTaskbar() {
  SendNotifyMessageW(HWND_BROADCAST, RegisterWindowMessageW(L"TaskbarCreated"), 0, 0);
}

}  // namespace

int main(int argc, char** argv) {
  koyomaru::helpers::UseBinaryStdout();
  const bool announce = argc == 2 && std::strcmp(argv[1], "--announce") == 0;
  const bool announceNow = argc == 2 && std::strcmp(argv[1], "--announce-now") == 0;
  if (argc > 2 || (argc == 2 && !announce && !announceNow)) {
    std::fprintf(stderr, "usage: tray-blocker [--announce | --announce-now]\n");
    return 2;
  }
  if (announceNow) {
    AnnounceTaskbar();
    return 0;
  }
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = RefusingTray;
  windowClass.hInstance = GetModuleHandleW(nullptr);
  windowClass.lpszClassName = L"Shell_TrayWnd";
  RegisterClassW(&windowClass);
  HWND tray = CreateWindowExW(0, L"Shell_TrayWnd", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr,
                              windowClass.hInstance, nullptr);
  koyomaru::helpers::UniqueHandle stdinEnded(CreateEventW(nullptr, TRUE, FALSE, nullptr));
  koyomaru::helpers::UniqueHandle worker(
      stdinEnded ? CreateThread(nullptr, 0, koyomaru::helpers::SignalEndOfStdin, stdinEnded.get(),
                                0, nullptr)
                 : nullptr);
  if (tray == nullptr || !worker) {
    std::fprintf(stderr, "tray-blocker: no window, error %lu\n", GetLastError());
    return 3;
  }
  koyomaru::helpers::Announce("blocking");
  // The program's Shell_NotifyIcon waits for this thread's answer: keep answering.
  HANDLE event = stdinEnded.get();
  while (MsgWaitForMultipleObjects(1, &event, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageW(&message);
  }
  DestroyWindow(tray);
  if (announce) AnnounceTaskbar();
  return 0;
}
