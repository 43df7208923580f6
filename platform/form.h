#pragma once

#include <memory>

#include "platform/component.h"

namespace koyomaru {

constexpr int kModalResultNone = 0;
constexpr int kModalResultOk = 1;
constexpr int kModalResultCancel = 2;

// The on-screen window of one form, supplied by the platform binding (a Win32 window, or a
// scripted double in tests).
class FormView {
 public:
  virtual ~FormView() = default;
  // Shows the window and runs a nested message loop until EndModal; returns its result.
  virtual int RunModal() = 0;
  // Ends the running modal loop with the result.
  virtual void EndModal(int result) = 0;
  // Destroys the form when a posted message is handled (deferred release).
  virtual void PostRelease() = 0;
};

// A form: a component with a window that can be shown modally, closed and released.
class TForm : public Component {
 public:
  explicit TForm(Component* owner) : Component(owner) {}

  // The form owns its view; set by whoever builds the form's window.
  void SetView(std::unique_ptr<FormView> view) { view_ = std::move(view); }
  FormView* View() const { return view_.get(); }

  // Raises EInvalidOperation "表示されているｳｨﾝﾄﾞｳをﾓｰﾀﾞﾙにすることはできません" when the form is
  // already showing; otherwise runs FormShow and the modal loop and returns the modal result.
  int ShowModal();
  // Ends the modal showing with kModalResultCancel unless a result was set.
  void Close();
  void SetModalResult(int result);
  // Frees the form once the messages already waiting have been handled.
  void Release();

  bool Showing() const { return showing_; }

 protected:
  // Runs each time the form is about to become visible.
  virtual void FormShow() {}

 private:
  std::unique_ptr<FormView> view_;
  bool showing_ = false;
};

}  // namespace koyomaru
