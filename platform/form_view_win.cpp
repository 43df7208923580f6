#include "platform/form_view_win.h"

namespace koyomaru {

namespace {
constexpr UINT kReleaseMessage = WM_APP + 0x100;
}

Win32FormView::Win32FormView(Win32Application& application, TForm& form)
    : application_(application), form_(form) {
  hidden_ = std::make_unique<HiddenWindow>(
      form.Name().c_str(), application.Handle(),
      [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnMessage(message, wParam, lParam, result);
      });
}

Win32FormView::~Win32FormView() = default;

int Win32FormView::RunModal() {
  HWND window = Handle();
  HWND owner = GetWindow(window, GW_OWNER);
  const bool ownerWasEnabled = owner != nullptr && IsWindowEnabled(owner);
  if (ownerWasEnabled) EnableWindow(owner, FALSE);
  modalResult_ = kModalResultNone;
  running_ = true;
  if (shown_ != nullptr) {
    ShowWindow(shown_, SW_SHOW);
    SetForegroundWindow(shown_);
  }
  application_.RunNestedLoop([this] { return modalResult_ != kModalResultNone; });
  running_ = false;
  if (modalResult_ == kModalResultNone) modalResult_ = kModalResultCancel;
  if (ownerWasEnabled) EnableWindow(owner, TRUE);
  if (shown_ != nullptr) ShowWindow(shown_, SW_HIDE);
  return modalResult_;
}

void Win32FormView::EndModal(int result) {
  if (running_) modalResult_ = result;
}

void Win32FormView::PostRelease() { PostMessageA(hidden_->Handle(), kReleaseMessage, 0, 0); }

bool Win32FormView::OnMessage(UINT message, WPARAM, LPARAM, LRESULT& result) {
  if (message != kReleaseMessage) return false;
  result = 0;
  if (running_) {
    // The modal run is further up this very stack: end it and release once it has returned.
    EndModal(kModalResultCancel);
    PostRelease();
    return true;
  }
  delete &form_;  // destroys this view and its hidden window
  return true;
}

HWND WindowOf(const TForm& form) {
  auto* view = dynamic_cast<Win32FormView*>(form.View());
  return view != nullptr ? view->Handle() : nullptr;
}

}  // namespace koyomaru
