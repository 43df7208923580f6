/*
 * Turns a hotkey press into a stamp number, a verdict on pasting and the paste itself. The three
 * steps share no state with each other: key state, time and the foreground process come through
 * the interfaces passed in, and only the guard remembers anything between presses.
 */
#include "hotkey/hotkey_press.h"

#include "hotkey/key_combination.h"

namespace koyomaru {

namespace {

// Virtual-key codes of the modifier keys; either Win key counts.
constexpr unsigned kVkShift = 0x10;
constexpr unsigned kVkControl = 0x11;
constexpr unsigned kVkMenu = 0x12;
constexpr unsigned kVkLeftWin = 0x5B;
constexpr unsigned kVkRightWin = 0x5C;

bool AnyHeld(Keyboard& keyboard, unsigned modifiers) {
  return ((modifiers & kModShift) != 0 && keyboard.IsKeyDown(kVkShift)) ||
         ((modifiers & kModControl) != 0 && keyboard.IsKeyDown(kVkControl)) ||
         ((modifiers & kModAlt) != 0 && keyboard.IsKeyDown(kVkMenu)) ||
         ((modifiers & kModWin) != 0 &&
          (keyboard.IsKeyDown(kVkLeftWin) || keyboard.IsKeyDown(kVkRightWin)));
}

}  // namespace

HotkeyPress DecideHotkeyPress(const HotkeySettings& settings, int shownSubStamps) {
  // With three sub stamps shown, a setting of 3 stays 3, while 4, 0 or a negative number gives 0.
  const bool shown = settings.stamp >= 1 && settings.stamp <= shownSubStamps;
  return {shown ? settings.stamp : 0, settings.paste};
}

PasteVerdict ElevatedPasteGuard::Check(PasteTargetProbe& probe) {
  const std::uint32_t process = probe.ForegroundProcess();
  // No foreground window: the keys reach nobody, and nobody is kept from them.
  if (process == 0) return {};
  const TargetLevel level = probe.LevelOf(process);
  if (level == TargetLevel::kNotHigher) return {};
  const bool send = level == TargetLevel::kUnknown;
  // insert reports false for a process already told, so a repeat press keeps the same send
  // decision without a notice.
  if (!told_.insert(process).second) return {send, PasteNotice::kNone};
  return {send, send ? PasteNotice::kMayNotArrive : PasteNotice::kHeldBack};
}

bool PasteWhenReleased(Keyboard& keyboard, unsigned modifiers, unsigned timeoutMs) {
  const std::uint64_t start = keyboard.Milliseconds();
  bool released = !AnyHeld(keyboard, modifiers);
  // The keys are read once before this loop, so even a time-out of 0 pastes when they are already
  // up.
  while (!released && keyboard.Milliseconds() - start < timeoutMs) {
    keyboard.Sleep(kModifierPollMs);
    released = !AnyHeld(keyboard, modifiers);
  }
  if (released) keyboard.SendPaste();
  return released;
}

}  // namespace koyomaru
