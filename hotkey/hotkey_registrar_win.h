#pragma once

#include <windows.h>

#include "hotkey/hotkey_registrar.h"

namespace koyomaru {

// RegisterHotKey on one window, which then receives WM_HOTKEY with kStampHotkeyId. Keyboard
// auto-repeat gives no further presses (MOD_NOREPEAT).
class Win32HotkeyRegistrar : public HotkeyRegistrar {
 public:
  static constexpr int kStampHotkeyId = 1;

  explicit Win32HotkeyRegistrar(HWND window) : window_(window) {}
  ~Win32HotkeyRegistrar() override { Unregister(); }
  Win32HotkeyRegistrar(const Win32HotkeyRegistrar&) = delete;
  Win32HotkeyRegistrar& operator=(const Win32HotkeyRegistrar&) = delete;

  bool Register(const KeyCombination& combination) override;
  void Unregister() override;

 private:
  HWND window_;
  bool registered_ = false;
};

}  // namespace koyomaru
