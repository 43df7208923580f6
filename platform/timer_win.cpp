/*
 * Drives each timer of a service from one hidden window: Start arms SetTimer with a fresh id and
 * files the tick under it, and OnMessage looks the id up again when WM_TIMER arrives. The handle's
 * destructor undoes both steps through the service, so a handle must not outlive it.
 */
#include "platform/timer_win.h"

namespace koyomaru {

class Win32TimerService::Handle : public TimerHandle {
 public:
  Handle(Win32TimerService& service, UINT_PTR id) : service_(service), id_(id) {}
  ~Handle() override {
    KillTimer(service_.window_->Handle(), id_);
    service_.ticks_.erase(id_);
  }

 private:
  Win32TimerService& service_;
  UINT_PTR id_;
};

Win32TimerService::Win32TimerService(const ErrorReporter& report) : report_(report) {
  window_ = std::make_unique<HiddenWindow>(
      L"", nullptr,
      [this](UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
        return OnMessage(message, wParam, lParam, result);
      },
      report);
}

Win32TimerService::~Win32TimerService() = default;

std::unique_ptr<TimerHandle> Win32TimerService::Start(unsigned intervalMs,
                                                      std::function<void()> tick) {
  const UINT_PTR id = nextId_++;
  if (SetTimer(window_->Handle(), id, intervalMs, nullptr) == 0) return nullptr;
  ticks_[id] = std::make_shared<GuardedTick>(std::move(tick), report_);
  return std::make_unique<Handle>(*this, id);
}

bool Win32TimerService::OnMessage(UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
  if (message != WM_TIMER) return false;
  result = 0;
  auto it = ticks_.find(wParam);
  // A WM_TIMER already queued when its timer was killed still arrives. Ids are not reused, so it
  // finds no entry and cannot reach a newer timer.
  if (it == ticks_.end()) return true;
  // The tick may stop its own timer: keep it alive while it runs.
  const std::shared_ptr<GuardedTick> tick = it->second;
  tick->Run();
  return true;
}

}  // namespace koyomaru
