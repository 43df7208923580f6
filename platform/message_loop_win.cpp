/*
 * Pumps the thread's messages until a condition holds or the queue is empty, noting a quit request
 * for the other loops.
 */
#include "platform/message_loop_win.h"

namespace koyomaru {

void MessageLoop::RunUntil(const std::function<bool()>& done, const Filter& filter) {
  MSG message{};
  while (!terminated_ && !done()) {
    // 0 is WM_QUIT and -1 an error; neither leaves a message to dispatch.
    if (GetMessageW(&message, nullptr, 0, 0) <= 0) {
      terminated_ = true;
      return;
    }
    Handle(message, filter);
  }
}

void MessageLoop::ProcessPending() {
  MSG message{};
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    // PeekMessageW returns TRUE for WM_QUIT as well, so it has to be recognised by hand.
    if (message.message == WM_QUIT) {
      terminated_ = true;
      return;
    }
    Handle(message, {});
  }
}

void MessageLoop::Handle(MSG& message, const Filter& filter) {
  if (filter && filter(message)) return;
  TranslateMessage(&message);
  DispatchMessageW(&message);
}

}  // namespace koyomaru
