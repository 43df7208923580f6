#include "trayicon/callback_window_win.h"

#include "trayicon/callback_window.h"

namespace koyomaru {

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
        target.HandleTrayMessage(wParam, lParam);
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
