/*
 * Creates a hidden window and routes its messages to a handler object found through the window's
 * user data. Exceptions from the handler go to the reporter and the message counts as handled;
 * messages the handler declines go to DefWindowProcA. The object's address is attached after
 * creation and detached before destruction, so the handler sees neither phase.
 */
#include "trayicon/message_window_win.h"

#include <stdexcept>
#include <string>

namespace koyomaru {

namespace {
constexpr char kClassName[] = "KoyomaruTrayMessageWindow";

const char* RegisteredClass() {
  // Registered once, at first use. A failure is kept as 0, so every later call throws as well.
  static const ATOM atom = [] {
    WNDCLASSEXA windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.lpszClassName = kClassName;
    return RegisterClassExA(&windowClass);
  }();
  if (atom == 0) throw std::runtime_error("RegisterClassExA failed");
  return kClassName;
}
}  // namespace

void ReportToDebugger(std::exception_ptr error) {
  try {
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    OutputDebugStringA((std::string(e.what()) + "\n").c_str());
  } catch (...) {
    OutputDebugStringA("unknown exception in a tray window\n");
  }
}

MessageWindow::MessageWindow(HWND parent, Handler handler, const TrayErrorReporter& reporter)
    : handler_(std::move(handler)), reporter_(reporter) {
  hwnd_ = CreateWindowExA(WS_EX_TOOLWINDOW, RegisteredClass(), "", WS_POPUP, 0, 0, 0, 0, parent,
                          nullptr, GetModuleHandleA(nullptr), nullptr);
  if (hwnd_ == nullptr) throw std::runtime_error("CreateWindowExA failed");
  // Set once the window exists: the messages of its creation need no handler.
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
  // Follows the user data, so that Procedure finds the object from its first message on.
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&Procedure));
}

MessageWindow::~MessageWindow() {
  // The default procedure comes back first, so the messages that DestroyWindow sends no longer
  // reach handler_.
  SetWindowLongPtrA(hwnd_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcA));
  SetWindowLongPtrA(hwnd_, GWLP_USERDATA, 0);
  DestroyWindow(hwnd_);
}

LRESULT CALLBACK MessageWindow::Procedure(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  auto* self = reinterpret_cast<MessageWindow*>(GetWindowLongPtrA(hwnd, GWLP_USERDATA));
  if (self != nullptr) {
    // The handler may destroy this window's owner, and the window with it.
    const TrayErrorReporter& reporter = self->reporter_;
    try {
      if (self->handler_(message, wParam, lParam)) return 0;
    } catch (...) {
      reporter(std::current_exception());
      return 0;
    }
  }
  // Uses only the parameters, because the handler may have destroyed self.
  return DefWindowProcA(hwnd, message, wParam, lParam);
}

}  // namespace koyomaru
