/*
 * Runs timer ticks behind the exception boundary and keeps a TTimer's running handle in step with
 * its settings: every setter stores its value and goes through Update, which drops the old handle
 * before it starts a new one.
 */
#include "platform/timer.h"

#include "base/errors.h"

namespace koyomaru {

void GuardedTick::Run() {
  if (reporting_) return;
  RunGuarded(
      [this](const std::exception& error) {
        reporting_ = true;
        // Clears the flag even when report_ throws; otherwise every later tick would be dropped.
        struct Reset {
          bool& flag;
          ~Reset() { flag = false; }
        } reset{reporting_};
        if (report_) report_(error);
      },
      tick_);
}

TTimer::TTimer(Component* owner, TimerService& service) : Component(owner), service_(service) {}

void TTimer::SetInterval(unsigned intervalMs) {
  interval_ = intervalMs;
  Update();
}

void TTimer::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Update();
}

void TTimer::SetOnTimer(NotifyEvent handler) {
  onTimer_ = std::move(handler);
  Update();
}

void TTimer::Update() {
  running_.reset();
  if (!enabled_ || interval_ == 0 || !onTimer_) return;
  running_ = service_.Start(interval_, [this] {
    if (onTimer_) onTimer_(this);
  });
  if (!running_) throw EOutOfMemory("使用できるタイマーが足りません");
}

}  // namespace koyomaru
