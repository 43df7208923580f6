#pragma once

#include "hotkey/key_combination.h"

namespace koyomaru {

// The program's one global hotkey. Windows: RegisterHotKey on the application's window.
class HotkeyRegistrar {
 public:
  virtual ~HotkeyRegistrar() = default;
  // Replaces the registered combination, if any, with this one. False when the system refuses
  // it (another program holds the combination); nothing is registered then.
  virtual bool Register(const KeyCombination& combination) = 0;
  virtual void Unregister() = 0;
  // Whether another running copy of this program holds the combination.
  virtual bool HeldByAnotherCopy(const KeyCombination& combination) = 0;
};

}  // namespace koyomaru
