#pragma once

#include <windows.h>

#include "trayicon/message_window_win.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

enum class TrayMouse;

// The mouse message that the shell's callback message carries in its LPARAM.
TrayMouse DecodeTrayMouse(LPARAM message);

// Makes each callback window a hidden top-level window: the shell's "TaskbarCreated" broadcast
// reaches only top-level windows, and a message-only window would miss it.
class CallbackWindowFactoryWin : public TrayWindowFactory {
 public:
  explicit CallbackWindowFactoryWin(const TrayErrorReporter& reporter);
  std::unique_ptr<TrayWindowHandle> Create(TCallbackWindow& target) override;

 private:
  const TrayErrorReporter& reporter_;
  UINT taskbarCreated_;
};

}  // namespace koyomaru
