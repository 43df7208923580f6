#pragma once

#include <windows.h>

#include <exception>
#include <functional>

namespace koyomaru {

// Where an exception that reached a window procedure goes; the application shows its error box.
using TrayErrorReporter = std::function<void(std::exception_ptr error)>;

// Writes the message to the debugger's output: the reporter until the application sets one.
void ReportToDebugger(std::exception_ptr error);

// A hidden window whose messages go to one handler; nothing thrown by the handler unwinds
// through USER32. The handler returns false for messages it leaves to the default procedure.
class MessageWindow {
 public:
  using Handler = std::function<bool(UINT message, WPARAM wParam, LPARAM lParam)>;

  // parent: nullptr for a top-level window (which broadcasts reach), HWND_MESSAGE for a
  // message-only one. The reporter must outlive the window.
  MessageWindow(HWND parent, Handler handler, const TrayErrorReporter& reporter);
  ~MessageWindow();
  MessageWindow(const MessageWindow&) = delete;
  MessageWindow& operator=(const MessageWindow&) = delete;

  HWND Handle() const { return hwnd_; }

 private:
  static LRESULT CALLBACK Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam);

  Handler handler_;
  const TrayErrorReporter& reporter_;
  HWND hwnd_ = nullptr;
};

}  // namespace koyomaru
