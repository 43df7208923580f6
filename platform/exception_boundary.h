#pragma once

#include <exception>
#include <functional>

namespace koyomaru {

// Where an error that escaped an event handler goes: the application's error box.
using ErrorReporter = std::function<void(const std::exception& error)>;

// The one place where the platform dispatches an event (a window message, a dialog's or a
// link's message, a timer tick): runs `action` and hands what it throws to `report`, an
// exception of no known class as an Exception "不明な例外", so that nothing unwinds through
// the system. Returns false when the action threw.
bool RunGuarded(const ErrorReporter& report, const std::function<void()>& action);

}  // namespace koyomaru
