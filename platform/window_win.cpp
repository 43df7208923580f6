#include "platform/window_win.h"

#include "base/errors.h"
#include "platform/application_win.h"

namespace koyomaru {

namespace {

constexpr char kClassName[] = "TKoyomaruHiddenWindow";

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSA windowClass{};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassA(&windowClass) != 0;
  }();
  if (!registered) throw EOutOfMemory("ウィンドウクラスを登録できません");
}

}  // namespace

void Guarded(const std::function<void()>& action) {
  try {
    action();
  } catch (const std::exception& error) {
    if (Win32Application* application = Win32Application::Instance()) {
      application->ShowException(error);
    }
  } catch (...) {
    if (Win32Application* application = Win32Application::Instance()) {
      application->ShowException(Exception("不明な例外"));
    }
  }
}

HiddenWindow::HiddenWindow(const char* title, HWND owner, Handler handler)
    : handler_(std::move(handler)) {
  RegisterOnce();
  window_ = CreateWindowExA(0, kClassName, title, WS_POPUP, 0, 0, 0, 0, owner, nullptr,
                            GetModuleHandleA(nullptr), nullptr);
  if (window_ == nullptr) throw EOutOfMemory("ウィンドウを作成できません");
  SetWindowLongPtrA(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrA(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

HiddenWindow::~HiddenWindow() {
  SetWindowLongPtrA(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK HiddenWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HiddenWindow*>(GetWindowLongPtrA(window, GWLP_USERDATA));
  if (self != nullptr && self->handler_) {
    LRESULT result = 0;
    bool handled = false;
    // Copy the handler: it may destroy this window (a deferred release).
    Handler handler = self->handler_;
    Guarded([&] { handled = handler(message, wParam, lParam, result); });
    if (handled) return result;
  }
  return DefWindowProcA(window, message, wParam, lParam);
}

}  // namespace koyomaru
