#include "hotkey/hotkey_registrar_win.h"

namespace koyomaru {

static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT &&
              kModWin == MOD_WIN);

bool Win32HotkeyRegistrar::Register(const KeyCombination& combination) {
  // A second RegisterHotKey with the same window and id would keep the old combination too.
  Unregister();
  registered_ = RegisterHotKey(window_, kStampHotkeyId, combination.modifiers | MOD_NOREPEAT,
                               combination.virtualKey) != FALSE;
  return registered_;
}

void Win32HotkeyRegistrar::Unregister() {
  if (!registered_) return;
  UnregisterHotKey(window_, kStampHotkeyId);
  registered_ = false;
}

}  // namespace koyomaru
