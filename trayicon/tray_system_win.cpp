/*
 * Answers the mouse routing's questions about cursor and double-click time from Win32, and brings
 * a window to the foreground for it.
 */
#include "trayicon/tray_system_win.h"

#include "platform/form_view_win.h"
#include "trayicon/callback_window.h"

namespace koyomaru {

CursorPoint TraySystemWin::CursorPos() {
  POINT point{};
  GetCursorPos(&point);
  return {static_cast<int>(point.x), static_cast<int>(point.y)};
}

void TraySystemWin::BringToForeground(TForm& form) {
  HWND window = WindowOf(form);
  if (window == nullptr) {
    if (TCallbackWindow* callback = TCallbackWindow::Shared()) {
      window = reinterpret_cast<HWND>(callback->Handle());
    }
  }
  // With neither a form window nor a callback window, the foreground stays as it is.
  if (window != nullptr) SetForegroundWindow(window);
}

unsigned TraySystemWin::DoubleClickTime() { return GetDoubleClickTime(); }

}  // namespace koyomaru
