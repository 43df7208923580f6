#include "platform/form_view_win.h"

#include "base/wide_text_win.h"

namespace koyomaru {

namespace {

constexpr UINT kReleaseMessage = WM_APP + 0x100;

// The visible, enabled windows of this thread but `keep`, disabled for a modal showing.
std::vector<HWND> DisableOtherWindows(HWND keep) {
  struct Walk {
    HWND keep;
    std::vector<HWND> disabled;
  } walk{keep, {}};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND window, LPARAM data) -> BOOL {
        auto& walk = *reinterpret_cast<Walk*>(data);
        if (window != walk.keep && IsWindowVisible(window) && IsWindowEnabled(window)) {
          walk.disabled.push_back(window);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&walk));
  for (HWND window : walk.disabled) EnableWindow(window, FALSE);
  return walk.disabled;
}

}  // namespace

Win32FormView::Win32FormView(TForm& form, MessageLoop& loop, HWND owner, ErrorReporter report)
    : form_(form),
      loop_(loop),
      report_(std::move(report)),
      hidden_(
          WideFromCp932(form.Name()).c_str(), owner,
          [this](UINT message, WPARAM, LPARAM, LRESULT& result) {
            return OnMessage(message, result);
          },
          report_) {}

Win32FormView::~Win32FormView() = default;

int Win32FormView::RunModal() {
  BeforeShow();
  HWND window = Handle();
  HWND previous = GetActiveWindow();
  const std::vector<HWND> disabled = DisableOtherWindows(window);
  modalResult_ = kModalResultNone;
  running_ = true;
  if (shown_ != nullptr) {
    ShowWindow(shown_, SW_SHOW);
    SetForegroundWindow(shown_);
  }
  loop_.RunUntil([this] { return modalResult_ != kModalResultNone; }, filter_);
  running_ = false;
  // A quit request ended the run: the application is ending.
  if (modalResult_ == kModalResultNone) modalResult_ = kModalResultCancel;
  // Enabled before hiding, so that the system activates one of them rather than another
  // program.
  for (HWND other : disabled) {
    if (IsWindow(other)) EnableWindow(other, TRUE);
  }
  if (shown_ != nullptr) ShowWindow(shown_, SW_HIDE);
  if (previous != nullptr && previous != window && IsWindow(previous)) SetActiveWindow(previous);
  AfterHide();
  return modalResult_;
}

void Win32FormView::EndModal(int result) {
  if (!running_) return;
  modalResult_ = result;
  PostMessageW(Handle(), WM_NULL, 0, 0);  // wakes the loop if this came from outside it
}

void Win32FormView::PostRelease() { PostMessageW(hidden_.Handle(), kReleaseMessage, 0, 0); }

bool Win32FormView::OnMessage(UINT message, LRESULT& result) {
  if (message != kReleaseMessage) return false;
  result = 0;
  if (running_) {
    // The modal run is further up this very stack: end it and release once it has returned.
    EndModal(kModalResultCancel);
    PostRelease();
    return true;
  }
  delete &form_;  // destroys this view and its windows; touch nothing of it afterwards
  return true;
}

HWND WindowOf(const TForm& form) {
  auto* view = dynamic_cast<Win32FormView*>(form.View());
  return view != nullptr ? view->Handle() : nullptr;
}

}  // namespace koyomaru
