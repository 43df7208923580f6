#pragma once

#include <windows.h>

#include "platform/message_loop_win.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

class TraySystemWin : public TraySystem {
 public:
  explicit TraySystemWin(MessageLoop& loop) : loop_(loop) {}

  CursorPoint CursorPos() override;
  // SetForegroundWindow on the form's window; for a form without a Win32 view, on the callback
  // window, which belongs to the same thread and lets the menu close as it should.
  void BringToForeground(TForm& form) override;
  void ProcessMessages() override { loop_.ProcessPending(); }
  unsigned DoubleClickTime() override;

 private:
  MessageLoop& loop_;
};

}  // namespace koyomaru
