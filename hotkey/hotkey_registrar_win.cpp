#include "hotkey/hotkey_registrar_win.h"

#include <cwchar>
#include <iterator>

namespace koyomaru {

static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT &&
              kModWin == MOD_WIN);

bool Win32HotkeyRegistrar::Register(const KeyCombination& combination) {
  // A second RegisterHotKey with the same window and id would keep the old combination too.
  Unregister();
  registered_ = RegisterHotKey(window_, kStampHotkeyId, combination.modifiers | MOD_NOREPEAT,
                               combination.virtualKey) != FALSE;
  if (registered_) combination_ = combination;
  return registered_;
}

UINT Win32HotkeyRegistrar::QueryMessage() { return RegisterWindowMessageW(L"Koyomaru.HotkeyHeld"); }

LRESULT Win32HotkeyRegistrar::Holds(WPARAM modifiers, LPARAM virtualKey) const {
  return registered_ && combination_.modifiers == modifiers &&
                 combination_.virtualKey == static_cast<unsigned>(virtualKey)
             ? 1
             : 0;
}

namespace {

struct CopySearch {
  HWND own;
  wchar_t className[64];
  UINT query;
  WPARAM modifiers;
  LPARAM virtualKey;
  bool held;
};

BOOL CALLBACK AskCopy(HWND window, LPARAM data) {
  auto& search = *reinterpret_cast<CopySearch*>(data);
  DWORD process = 0;
  GetWindowThreadProcessId(window, &process);
  wchar_t className[64] = {};
  if (process == GetCurrentProcessId() || window == search.own ||
      GetClassNameW(window, className, static_cast<int>(std::size(className))) == 0 ||
      std::wcscmp(className, search.className) != 0) {
    return TRUE;
  }
  DWORD_PTR answer = 0;
  if (SendMessageTimeoutW(window, search.query, search.modifiers, search.virtualKey,
                          SMTO_ABORTIFHUNG | SMTO_BLOCK, 500, &answer) != 0 &&
      answer == 1) {
    search.held = true;
    return FALSE;
  }
  return TRUE;
}

}  // namespace

bool Win32HotkeyRegistrar::HeldByAnotherCopy(const KeyCombination& combination) {
  CopySearch search{window_, {}, QueryMessage(), combination.modifiers, combination.virtualKey,
                    false};
  if (GetClassNameW(window_, search.className, static_cast<int>(std::size(search.className))) ==
      0) {
    return false;
  }
  EnumWindows(AskCopy, reinterpret_cast<LPARAM>(&search));
  return search.held;
}

void Win32HotkeyRegistrar::Unregister() {
  if (!registered_) return;
  UnregisterHotKey(window_, kStampHotkeyId);
  registered_ = false;
}

}  // namespace koyomaru
