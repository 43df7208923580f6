#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "platform/component.h"
#include "platform/exception_boundary.h"
#include "platform/popup_menu.h"

namespace koyomaru {

// A running periodic timer; destroying it stops the ticks.
class TimerHandle {
 public:
  virtual ~TimerHandle() = default;
};

// Periodic ticks on the user-interface thread (SetTimer on Windows, a scripted clock in tests).
class TimerService {
 public:
  virtual ~TimerService() = default;
  // Starts ticking every `intervalMs`; returns nullptr when the system has no timer to give.
  virtual std::unique_ptr<TimerHandle> Start(unsigned intervalMs, std::function<void()> tick) = 0;
};

// One timer's ticks as the platform dispatches them, behind the exception boundary. The error
// box of a failing tick runs a message loop of its own that goes on dispatching ticks; those
// are dropped until the box has closed, so that a fault shows one box, not one per interval.
class GuardedTick {
 public:
  GuardedTick(std::function<void()> tick, ErrorReporter report)
      : tick_(std::move(tick)), report_(std::move(report)) {}
  void Run();

 private:
  std::function<void()> tick_;
  ErrorReporter report_;
  bool reporting_ = false;
};

// A component that raises OnTimer every Interval milliseconds while enabled and handled. The Tag
// is free for the owner's use.
class TTimer : public Component {
 public:
  TTimer(Component* owner, TimerService& service);

  unsigned Interval() const { return interval_; }
  bool Enabled() const { return enabled_; }
  const NotifyEvent& OnTimer() const { return onTimer_; }

  // Each setter restarts the ticks; raises EOutOfMemory when no timer can be obtained.
  void SetInterval(unsigned intervalMs);
  void SetEnabled(bool enabled);
  void SetOnTimer(NotifyEvent handler);

  std::int32_t Tag = 0;

 private:
  void Update();

  TimerService& service_;
  std::unique_ptr<TimerHandle> running_;
  unsigned interval_ = 1000;
  bool enabled_ = true;
  NotifyEvent onTimer_;
};

}  // namespace koyomaru
