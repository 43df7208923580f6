#pragma once

#include <cstdint>

#include "settings/hotkey_settings.h"

namespace koyomaru {

// What one press of the hotkey does.
struct HotkeyPress {
  int stamp = 0;  // 0 the main stamp, otherwise the number of a sub stamp the menu shows
  bool paste = false;
  friend bool operator==(const HotkeyPress&, const HotkeyPress&) = default;
};

// The sub stamp the settings name when the menu shows it; the main stamp when they name none,
// or one the menu does not show (the list got shorter since the hotkey was set): a press
// always gives a stamp.
HotkeyPress DecideHotkeyPress(const HotkeySettings& settings, int shownSubStamps);

// The keyboard as a press needs it. Windows: GetAsyncKeyState, SendInput, GetTickCount64 and
// Sleep; tests use a scripted double.
class Keyboard {
 public:
  virtual ~Keyboard() = default;
  virtual bool IsKeyDown(unsigned virtualKey) = 0;
  // Ctrl+V to the window that has the focus.
  virtual void SendPaste() = 0;
  virtual std::uint64_t Milliseconds() = 0;
  virtual void Sleep(unsigned milliseconds) = 0;
};

inline constexpr unsigned kModifierReleaseTimeoutMs = 1000;
inline constexpr unsigned kModifierPollMs = 10;

// Ctrl+V sent while the user still holds the hotkey's Alt, Shift or Win would reach the window
// as another command (Ctrl+Alt+V, Win+Ctrl+V): waits until the modifiers of `modifiers` (kMod*
// bits) are up, at most the time-out, and pastes only if they came up in time. Returns whether
// it pasted.
bool PasteWhenReleased(Keyboard& keyboard, unsigned modifiers,
                       unsigned timeoutMs = kModifierReleaseTimeoutMs);

}  // namespace koyomaru
