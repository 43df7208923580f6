#pragma once

#include <windows.h>

#include <functional>

#include "platform/exception_boundary.h"

namespace koyomaru {

// A hidden window of the program's own class whose messages go to a handler, behind the
// exception boundary: what the handler throws goes to the reporter, and nothing unwinds through
// Windows. The handler returns false for messages it leaves to the default procedure.
class HiddenWindow {
 public:
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result)>;

  // `parent`: an owner window or nullptr for a top-level window (which the shell's broadcasts
  // reach), HWND_MESSAGE for a message-only one. The window is never shown.
  HiddenWindow(const wchar_t* title, HWND parent, Handler handler, ErrorReporter report);
  ~HiddenWindow();
  HiddenWindow(const HiddenWindow&) = delete;
  HiddenWindow& operator=(const HiddenWindow&) = delete;

  HWND Handle() const { return window_; }

 private:
  static LRESULT CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  HWND window_ = nullptr;
  Handler handler_;
  ErrorReporter report_;
};

}  // namespace koyomaru
