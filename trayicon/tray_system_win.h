#pragma once

#include <windows.h>

#include <functional>

#include "trayicon/tray_platform.h"

namespace koyomaru {

class TraySystemWin : public TraySystem {
 public:
  CursorPoint CursorPos() override;
  // SetForegroundWindow on the form's window; without a way to find it, on the callback
  // window, which belongs to the same thread and lets the menu close as it should.
  void BringToForeground(TForm& form) override;
  void ProcessMessages() override;
  unsigned DoubleClickTime() override;

  std::function<HWND(TForm&)> formWindow;
  // The application's own processing of pending messages, when it has one.
  std::function<void()> processMessages;
};

// Retrieves and dispatches every waiting message of the calling thread; a quit request is
// left waiting for the message loop.
void ProcessPendingMessages();

}  // namespace koyomaru
