#include "platform/window_win.h"

#include "base/errors.h"

namespace koyomaru {

namespace {

constexpr wchar_t kClassName[] = L"TKoyomaruHiddenWindow";

void RegisterOnce() {
  static const bool registered = [] {
    WNDCLASSW windowClass{};
    windowClass.lpfnWndProc = DefWindowProcW;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassW(&windowClass) != 0;
  }();
  if (!registered) throw EOutOfMemory("ウィンドウクラスを登録できません");
}

}  // namespace

HiddenWindow::HiddenWindow(const wchar_t* title, HWND parent, Handler handler, ErrorReporter report)
    : handler_(std::move(handler)), report_(std::move(report)) {
  RegisterOnce();
  // A tool window: should anything ever show it, it stays off the taskbar.
  window_ = CreateWindowExW(WS_EX_TOOLWINDOW, kClassName, title, WS_POPUP, 0, 0, 0, 0, parent,
                            nullptr, GetModuleHandleW(nullptr), nullptr);
  if (window_ == nullptr) throw EOutOfMemory("ウィンドウを作成できません");
  // Set once the window exists: the messages of its creation need no handler.
  SetWindowLongPtrW(window_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  SetWindowLongPtrW(window_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

HiddenWindow::~HiddenWindow() {
  SetWindowLongPtrW(window_, GWLP_USERDATA, 0);
  DestroyWindow(window_);
}

LRESULT CALLBACK HiddenWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<HiddenWindow*>(GetWindowLongPtrW(window, GWLP_USERDATA));
  if (self != nullptr && self->handler_) {
    LRESULT result = 0;
    bool handled = false;
    // Copies: the handler may destroy this window and its owner (a deferred release).
    const Handler handler = self->handler_;
    const ErrorReporter report = self->report_;
    if (!RunGuarded(report, [&] { handled = handler(message, wParam, lParam, result); })) {
      return 0;
    }
    if (handled) return result;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

}  // namespace koyomaru
