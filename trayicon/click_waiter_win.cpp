#include "trayicon/click_waiter_win.h"

#include <thread>

namespace koyomaru {

namespace {
// <chrono> cannot be compiled for code page 932 (it spells the micro sign), so the worker
// sleeps with Sleep.
constexpr UINT kRunCompletion = WM_APP + 1;
}  // namespace

ClickWaiterWin::ClickWaiterWin(const ErrorReporter& report)
    : window_(
          L"", HWND_MESSAGE,
          [](UINT message, WPARAM, LPARAM lParam, LRESULT&) {
            if (message != kRunCompletion) return false;
            (*reinterpret_cast<std::function<void()>*>(lParam))();
            return true;
          },
          report) {}

void ClickWaiterWin::StartWait(unsigned milliseconds, std::function<void()> completion) {
  HWND target = window_.Handle();
  std::thread([target, milliseconds, completion = std::move(completion)] {
    Sleep(milliseconds);
    SendMessageW(target, kRunCompletion, 0, reinterpret_cast<LPARAM>(&completion));
  }).detach();
}

}  // namespace koyomaru
