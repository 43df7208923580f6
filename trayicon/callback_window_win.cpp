#include "trayicon/callback_window_win.h"

#include "trayicon/callback_window.h"

namespace koyomaru {

TrayMouse DecodeTrayMouse(LPARAM message) {
  switch (message) {
    case WM_MOUSEMOVE:
      return TrayMouse::kMove;
    case WM_LBUTTONDOWN:
      return TrayMouse::kLeftDown;
    case WM_LBUTTONUP:
      return TrayMouse::kLeftUp;
    case WM_LBUTTONDBLCLK:
      return TrayMouse::kLeftDoubleClick;
    case WM_RBUTTONDOWN:
      return TrayMouse::kRightDown;
    case WM_RBUTTONUP:
      return TrayMouse::kRightUp;
    case WM_MBUTTONDOWN:
      return TrayMouse::kMiddleDown;
    case WM_MBUTTONUP:
      return TrayMouse::kMiddleUp;
    default:
      return TrayMouse::kOther;
  }
}

namespace {
class CallbackWindowWin : public TrayWindowHandle {
 public:
  CallbackWindowWin(TCallbackWindow& target, UINT taskbarCreated, const TrayErrorReporter& reporter)
      : window_(nullptr, Handler(target, taskbarCreated), reporter) {}

  std::uintptr_t Handle() const override {
    return reinterpret_cast<std::uintptr_t>(window_.Handle());
  }

 private:
  static MessageWindow::Handler Handler(TCallbackWindow& target, UINT taskbarCreated) {
    return [&target, taskbarCreated](UINT message, WPARAM wParam, LPARAM lParam) {
      if (message == kTrayCallbackMessage) {
        target.HandleMouse(wParam, DecodeTrayMouse(lParam));
        return true;
      }
      if (taskbarCreated != 0 && message == taskbarCreated) {
        target.OnShellRestarted();
        return true;
      }
      return false;
    };
  }

  MessageWindow window_;
};
}  // namespace

CallbackWindowFactoryWin::CallbackWindowFactoryWin(const TrayErrorReporter& reporter)
    : reporter_(reporter), taskbarCreated_(RegisterWindowMessageA("TaskbarCreated")) {}

std::unique_ptr<TrayWindowHandle> CallbackWindowFactoryWin::Create(TCallbackWindow& target) {
  return std::make_unique<CallbackWindowWin>(target, taskbarCreated_, reporter_);
}

}  // namespace koyomaru
