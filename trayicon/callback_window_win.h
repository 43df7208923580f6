#pragma once

#include <windows.h>

#include "platform/exception_boundary.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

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
