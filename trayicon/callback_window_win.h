#pragma once

#include <windows.h>

#include "platform/exception_boundary.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

enum class TrayMouse;

// The mouse message that the shell's callback message carries in its LPARAM.
TrayMouse DecodeTrayMouse(LPARAM message);

// Makes each callback window a hidden top-level window: the shell's "TaskbarCreated" broadcast
// reaches only top-level windows, and a message-only window would miss it.
class CallbackWindowFactoryWin : public TrayWindowFactory {
 public:
  explicit CallbackWindowFactoryWin(ErrorReporter report);
  std::unique_ptr<TrayWindowHandle> Create(TCallbackWindow& target) override;

 private:
  ErrorReporter report_;
  UINT taskbarCreated_;
};

}  // namespace koyomaru
