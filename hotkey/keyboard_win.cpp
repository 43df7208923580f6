#include "hotkey/keyboard_win.h"

#include <windows.h>

namespace koyomaru {

namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
  // Remote desktop and virtual machine consoles forward the scan code, not the virtual key:
  // without one they would type nothing.
  input.ki.wScan = static_cast<WORD>(MapVirtualKeyW(virtualKey, MAPVK_VK_TO_VSC));
  input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
  return input;
}

}  // namespace

bool Win32Keyboard::IsKeyDown(unsigned virtualKey) {
  return (GetAsyncKeyState(static_cast<int>(virtualKey)) & 0x8000) != 0;
}

void Win32Keyboard::SendPaste() {
  INPUT keys[] = {Key(VK_CONTROL, false), Key('V', false), Key('V', true), Key(VK_CONTROL, true)};
  // Into a window of a program running with higher rights the system drops the keys without
  // saying so: the press asks PasteTargetProbe first and does not come here then.
  SendInput(static_cast<UINT>(std::size(keys)), keys, sizeof(INPUT));
}

std::uint64_t Win32Keyboard::Milliseconds() { return GetTickCount64(); }

void Win32Keyboard::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

}  // namespace koyomaru
