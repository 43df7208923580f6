#pragma once

#include <cstdint>
#include <unordered_set>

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

// A target's integrity level against this program's.
enum class TargetLevel {
  kNotHigher,
  kHigher,   // an administrator's program, as this one is not
  kUnknown,  // not to be read: another account's program, elevated or not
};

// The program that the paste would type into. Windows: GetForegroundWindow, its process, and
// the integrity levels of that process's token and this program's.
class PasteTargetProbe {
 public:
  virtual ~PasteTargetProbe() = default;
  // The process of the window in the foreground; 0 when there is none.
  virtual std::uint32_t ForegroundProcess() = 0;
  virtual TargetLevel LevelOf(std::uint32_t process) = 0;
};

// What the user is told about a paste, once per target process.
enum class PasteNotice {
  kNone,
  kHeldBack,     // no keys sent: the target runs higher
  kMayNotArrive  // keys sent to a target whose level is unknown
};

// Whether a press may type Ctrl+V, and what the user is to be told of it.
struct PasteVerdict {
  bool send = true;
  PasteNotice notice = PasteNotice::kNone;
  friend bool operator==(const PasteVerdict&, const PasteVerdict&) = default;
};

// Windows drops typed keys on their way into a program running at a higher integrity level and
// says nothing: the user would wait for a paste that never comes. Such a target gets no keys,
// and the user hears why once per target process, not at every press. A target whose level
// cannot be read is as likely an ordinary program of another account: it gets the keys, and
// the user hears once that they may not arrive.
class ElevatedPasteGuard {
 public:
  PasteVerdict Check(PasteTargetProbe& probe);

 private:
  std::unordered_set<std::uint32_t> told_;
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
