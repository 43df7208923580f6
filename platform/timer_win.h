#pragma once

#include <windows.h>

#include <functional>
#include <map>
#include <memory>

#include "platform/timer.h"
#include "platform/window_win.h"

namespace koyomaru {

// SetTimer on a hidden window of its own: ticks arrive as WM_TIMER through every message loop
// of the thread, the menu's and the modal dialogs' included. A tick's error goes to the error
// box and the timer keeps firing; while that box is open the timer's ticks do nothing.
class Win32TimerService : public TimerService {
 public:
  // A tick's error goes to `report`.
  explicit Win32TimerService(const ErrorReporter& report);
  ~Win32TimerService() override;

  std::unique_ptr<TimerHandle> Start(unsigned intervalMs, std::function<void()> tick) override;

 private:
  class Handle;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  ErrorReporter report_;
  std::unique_ptr<HiddenWindow> window_;
  std::map<UINT_PTR, std::shared_ptr<GuardedTick>> ticks_;
  UINT_PTR nextId_ = 1;
};

}  // namespace koyomaru
