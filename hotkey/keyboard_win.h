#pragma once

#include "hotkey/hotkey_press.h"

namespace koyomaru {

// The keyboard's state as it is now (GetAsyncKeyState), the paste as typed keys (SendInput).
class Win32Keyboard : public Keyboard {
 public:
  bool IsKeyDown(unsigned virtualKey) override;
  void SendPaste() override;
  std::uint64_t Milliseconds() override;
  void Sleep(unsigned milliseconds) override;
};

}  // namespace koyomaru
