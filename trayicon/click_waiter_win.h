#pragma once

#include "platform/window_win.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

// Each wait is a thread of its own that sleeps and then sends the completion to a window of
// the UI thread, blocking until it has run there. A wait that outlives this object finds its
// window gone and ends without running anything.
class ClickWaiterWin : public ClickWaiter {
 public:
  explicit ClickWaiterWin(const ErrorReporter& report);
  void StartWait(unsigned milliseconds, std::function<void()> completion) override;

 private:
  HiddenWindow window_;
};

}  // namespace koyomaru
