#pragma once

#include <windows.h>

#include <map>

#include "hotkey/hotkey_registrar.h"

namespace koyomaru {

// RegisterHotKey on one window, which then receives WM_HOTKEY with the id of the key pressed.
// Keyboard auto-repeat gives no further presses (MOD_NOREPEAT).
class Win32HotkeyRegistrar : public HotkeyRegistrar {
 public:
  explicit Win32HotkeyRegistrar(HWND window) : window_(window) {}
  ~Win32HotkeyRegistrar() override { UnregisterAll(); }
  Win32HotkeyRegistrar(const Win32HotkeyRegistrar&) = delete;
  Win32HotkeyRegistrar& operator=(const Win32HotkeyRegistrar&) = delete;

  bool Register(int id, const KeyCombination& combination) override;
  void UnregisterAll() override;
  // Asks the application windows of the other copies (windows of this window's class in other
  // processes) with QueryMessage, each given half a second to answer.
  bool HeldByAnotherCopy(const KeyCombination& combination) override;

  // The question one copy sends another: wParam the modifiers, lParam the virtual key; the
  // answer (Holds) is 1 when that copy has the combination registered under any id.
  static UINT QueryMessage();
  LRESULT Holds(WPARAM modifiers, LPARAM virtualKey) const;

 private:
  void Unregister(int id);

  HWND window_;
  std::map<int, KeyCombination> registered_;
};

}  // namespace koyomaru
