#include "trayicon/tray_system_win.h"

#include "trayicon/callback_window.h"

namespace koyomaru {

CursorPoint TraySystemWin::CursorPos() {
  POINT point{};
  GetCursorPos(&point);
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

void TraySystemWin::BringToForeground(TForm& form) {
  HWND window = formWindow ? formWindow(form) : nullptr;
  if (window == nullptr) {
    if (TCallbackWindow* callback = TCallbackWindow::Shared()) {
      window = reinterpret_cast<HWND>(callback->Handle());
    }
  }
  if (window != nullptr) SetForegroundWindow(window);
}

void TraySystemWin::ProcessMessages() {
  if (processMessages) {
    processMessages();
  } else {
    ProcessPendingMessages();
  }
}

unsigned TraySystemWin::DoubleClickTime() { return GetDoubleClickTime(); }

void ProcessPendingMessages() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) {
      PostQuitMessage(static_cast<int>(message.wParam));
      return;
    }
    TranslateMessage(&message);
    DispatchMessageA(&message);
  }
}

}  // namespace koyomaru
