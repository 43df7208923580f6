#pragma once

#include "hotkey/key_combination.h"

namespace koyomaru {

// The program's global keys, each under its own id (StampKeyId, kCalendarKeyId). Windows:
// RegisterHotKey on the application's window.
class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  // Replaces what the id holds, if anything, with this combination. False when the system
  // refuses it (another program holds the combination); the id holds nothing then.
  virtual bool Register(int id, const KeyCombination& combination) = 0;
  // Every id the program holds is let go.
  virtual void UnregisterAll() = 0;
  // Whether another running copy of this program holds the combination.
  virtual bool HeldByAnotherCopy(const KeyCombination& combination) = 0;
};

}  // namespace koyomaru
