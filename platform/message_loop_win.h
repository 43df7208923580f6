#pragma once

#include <windows.h>

#include <functional>

namespace koyomaru {

// The thread's message loop and the nested loops of modal showings and of pending-message
// processing. A quit request ends them all: the loop that takes it marks itself terminated,
// and every loop running on it, nested ones first, returns on that mark.
class MessageLoop {
 public:
  // Sees each message before it is dispatched; true when it handled the message, as
  // IsDialogMessageA does for a dialog's keys.
  using Filter = std::function<bool(MSG& message)>;

  MessageLoop() = default;
  MessageLoop(const MessageLoop&) = delete;
  MessageLoop& operator=(const MessageLoop&) = delete;

  // Waits for and handles messages until `done` holds or a quit request has arrived.
  void RunUntil(const std::function<bool()>& done, const Filter& filter = {});
  // Handles every message waiting, then returns; a quit request ends it early.
  void ProcessPending();
  bool Terminated() const { return terminated_; }

 private:
  void Handle(MSG& message, const Filter& filter);

  bool terminated_ = false;
};

}  // namespace koyomaru
