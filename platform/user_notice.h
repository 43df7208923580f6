#pragma once

#include <string>

namespace koyomaru {

// A word to the user about something that went wrong on its own accord, without a box that
// waits for an answer: the program lives in the tray, and a modal box at every failed copy
// would steal the focus from the window the user is typing into. Windows: MessageBeep and a
// silent balloon from the tray icon, so that a failure makes one sound; tests record both.
class UserNotice {
 public:
  virtual ~UserNotice() = default;
  virtual void Beep() = 0;
  // Code page 932 text; shown for a moment and gone by itself, without a sound of its own.
  virtual void Show(const std::string& title, const std::string& text) = 0;
};

}  // namespace koyomaru
