#pragma once

#include <windows.h>

#include <functional>

namespace koyomaru {

// A hidden window of the program's own class whose messages go to a handler. The handler runs
// behind the application's exception boundary: nothing unwinds through Windows.
class HiddenWindow {
 public:
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  // `owner` may be null; the window is created without WS_VISIBLE and never shown.
  HiddenWindow(const char* title, HWND owner, Handler handler);
  ~HiddenWindow();
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  Handler handler_;
};

// Runs `action` and hands any exception to the application's error box.
void Guarded(const std::function<void()>& action);

}  // namespace koyomaru
