#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "platform/exception_boundary.h"
#include "platform/form.h"
#include "platform/message_loop_win.h"
#include "platform/window_win.h"

namespace koyomaru {

// A form's window on Windows. Every form gets a hidden window of its own, owned by the
// application window: the main form's only window, and the target of the form's deferred
// release. A dialog puts its on-screen window in with SetWindow; a modal run shows that one.
class Win32FormView : public FormView {
 public:
  // `owner`: the application window. Errors of the release message go to `report`.
  Win32FormView(TForm& form, MessageLoop& loop, HWND owner, ErrorReporter report);
  ~Win32FormView() override;

  // The window that stands for the form: the on-screen window if set, else the hidden one.
  HWND Handle() const { return shown_ != nullptr ? shown_ : hidden_.Handle(); }

  // Shows the window with the other windows of the thread disabled and runs the nested loop
  // until EndModal or a quit request (a cancel); then enables them again, hides the window and
  // gives the activation back.
  int RunModal() override;
  void EndModal(int result) override;
  // Posts the release; when it is handled a modal run still on screen is ended as a cancel
  // first and the release waits until that run has returned.
  void PostRelease() override;

 protected:
  // `filter` sees each message of the modal run first (IsDialogMessageA for a dialog).
  void SetWindow(HWND window, MessageLoop::Filter filter) {
    shown_ = window;
    filter_ = std::move(filter);
  }
  // Called before the window shows and after it hides: copy the form's state in and out.
  virtual void BeforeShow() {}
  virtual void AfterHide() {}
  // Where the form's handlers' errors go.
  const ErrorReporter& Report() const { return report_; }

  TForm& form_;

 private:
  bool OnMessage(UINT message, LRESULT& result);

  MessageLoop& loop_;
  ErrorReporter report_;
  HiddenWindow hidden_;
  HWND shown_ = nullptr;
  MessageLoop::Filter filter_;
  int modalResult_ = kModalResultNone;
  bool running_ = false;
};

// The window of a form whose view is a Win32FormView; null otherwise.
HWND WindowOf(const TForm& form);

}  // namespace koyomaru
