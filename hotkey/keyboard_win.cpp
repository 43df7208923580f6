#include "hotkey/keyboard_win.h"

#include <windows.h>

namespace koyomaru {

namespace {

INPUT Key(WORD virtualKey, bool up) {
  INPUT input{};
  input.type = INPUT_KEYBOARD;
  input.ki.wVk = virtualKey;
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
  // saying so; the stamp is on the clipboard all the same, for the user to paste.
  SendInput(static_cast<UINT>(std::size(keys)), keys, sizeof(INPUT));
}

std::uint64_t Win32Keyboard::Milliseconds() { return GetTickCount64(); }

void Win32Keyboard::Sleep(unsigned milliseconds) { ::Sleep(milliseconds); }

}  // namespace koyomaru
