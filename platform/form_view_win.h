#pragma once

#include <windows.h>

#include <memory>

#include "platform/application_win.h"
#include "platform/form.h"
#include "platform/window_win.h"

namespace koyomaru {

// A form's window on Windows. Every form gets a hidden window of its own, owned by the
// application window: the main form's only window, and the target of a form's deferred
// release. A dialog puts its on-screen window in with SetWindow; a modal run shows that one.
class Win32FormView : public FormView {
 public:
  Win32FormView(Win32Application& application, TForm& form);
  ~Win32FormView() override;

  // The window that stands for the form: the on-screen window if set, else the hidden one.
  HWND Handle() const { return shown_ != nullptr ? shown_ : hidden_->Handle(); }
  void SetWindow(HWND window) { shown_ = window; }

  // Shows the window, disables its owner and runs a nested loop until EndModal or the
  // application terminates (a cancel); then enables the owner and hides the window.
  int RunModal() override;
  void EndModal(int result) override;
  // Posts the release; when it is handled a modal run still on screen is ended as a cancel
  // first and the release waits until that run has returned.
  void PostRelease() override;

 private:
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);

  Win32Application& application_;
  TForm& form_;
  std::unique_ptr<HiddenWindow> hidden_;
  HWND shown_ = nullptr;
  int modalResult_ = kModalResultNone;
  bool running_ = false;
};

// The window of a form whose view is a Win32FormView; null otherwise.
HWND WindowOf(const TForm& form);

}  // namespace koyomaru
