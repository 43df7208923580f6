#include "trayicon/callback_window_win.h"

#include "platform/window_win.h"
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
  CallbackWindowWin(TCallbackWindow& target, UINT taskbarCreated, const ErrorReporter& report)
      : window_(L"", nullptr, Handler(target, taskbarCreated), report) {}

  std::uintptr_t Handle() const override {
    return reinterpret_cast<std::uintptr_t>(window_.Handle());
  }

 private:
  static HiddenWindow::Handler Handler(TCallbackWindow& target, UINT taskbarCreated) {
    return [&target, taskbarCreated](UINT message, WPARAM wParam, LPARAM lParam, LRESULT&) {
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

  HiddenWindow window_;
};
}  // namespace

CallbackWindowFactoryWin::CallbackWindowFactoryWin(ErrorReporter report)
    : report_(std::move(report)), taskbarCreated_(RegisterWindowMessageW(L"TaskbarCreated")) {}

std::unique_ptr<TrayWindowHandle> CallbackWindowFactoryWin::Create(TCallbackWindow& target) {
  return std::make_unique<CallbackWindowWin>(target, taskbarCreated_, report_);
}

}  // namespace koyomaru
