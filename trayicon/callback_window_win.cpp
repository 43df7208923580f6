/*
 * Gives a TCallbackWindow its native window and retry timer, and translates what arrives there
 * into calls on it. Tray callbacks are decoded for HandleMessage, timer ticks go to
 * RetryPendingIcons and the shell's broadcast goes to OnShellRestarted; other messages are left
 * unhandled. The handler holds the target by reference, so the target must outlive the window,
 * which TCallbackWindow ensures by owning it.
 */
#include "trayicon/callback_window_win.h"

#include "platform/window_win.h"
#include "trayicon/callback_window.h"

namespace koyomaru {

// The shell sends the Windows numbers, so the project's own constants must equal them; a mismatch
// stops the build.
static_assert(kWmContextMenu == WM_CONTEXTMENU && kWmMouseMove == WM_MOUSEMOVE &&
              kWmLButtonDown == WM_LBUTTONDOWN && kWmLButtonUp == WM_LBUTTONUP &&
              kWmLButtonDblClk == WM_LBUTTONDBLCLK && kWmRButtonDown == WM_RBUTTONDOWN &&
              kWmRButtonUp == WM_RBUTTONUP && kWmMButtonDown == WM_MBUTTONDOWN &&
              kWmMButtonUp == WM_MBUTTONUP && kNinSelect == NIN_SELECT &&
              kNinKeySelect == NIN_KEYSELECT);

namespace {
constexpr UINT_PTR kRetryTimerId = 1;

class CallbackWindowWin : public TrayWindowHandle {
 public:
  CallbackWindowWin(TCallbackWindow& target, UINT taskbarCreated, const ErrorReporter& report)
      : window_(L"", nullptr, Handler(target, taskbarCreated), report) {
    // The shell's broadcast is a registered message, above WM_USER, which UIPI drops on its way
    // from Explorer to a program running as administrator: without this, an elevated copy's
    // icon would not come back after Explorer restarts. A lower level is refused nothing.
    if (taskbarCreated != 0) {
      ChangeWindowMessageFilterEx(window_.Handle(), taskbarCreated, MSGFLT_ALLOW, nullptr);
    }
  }

  std::uintptr_t Handle() const override {
    return reinterpret_cast<std::uintptr_t>(window_.Handle());
  }
  void StartRetryTimer(unsigned periodMs) override {
    // Setting a timer again under the same ID replaces it, so one window has at most one retry
    // timer. Without a callback, its ticks arrive as WM_TIMER in the handler.
    SetTimer(window_.Handle(), kRetryTimerId, periodMs, nullptr);
  }
  void StopRetryTimer() override { KillTimer(window_.Handle(), kRetryTimerId); }

 private:
  static HiddenWindow::Handler Handler(TCallbackWindow& target, UINT taskbarCreated) {
    return [&target, taskbarCreated](UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
      if (message == kTrayCallbackMessage) {
        target.HandleMessage(DecodeTrayMessage(wParam, lParam));
        return true;
      }
      if (message == WM_TIMER && wParam == kRetryTimerId) {
        target.RetryPendingIcons();
        return true;
      }
      // 0 means that the registration failed; without the first test, WM_NULL, which is message 0,
      // would pass for the broadcast.
      if (taskbarCreated != 0 && message == taskbarCreated) {
        target.OnShellRestarted();
        return true;
      }
      return false;
    };
  }

  HiddenWindow window_;
};
}  // namespace

CallbackWindowFactoryWin::CallbackWindowFactoryWin(ErrorReporter report)
    : report_(std::move(report)), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

std::unique_ptr<TrayWindowHandle> CallbackWindowFactoryWin::Create(TCallbackWindow& target) {
  return std::make_unique<CallbackWindowWin>(target, taskbarCreated_, report_);
}

}  // namespace koyomaru
