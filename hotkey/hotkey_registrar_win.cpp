/*
 * Registers hotkeys on one window and lets running copies ask each other about a combination
 * through a window message. registered_ mirrors what the system accepted: Register fills it, the
 * unregister methods empty it, and Holds answers from it the question that HeldByAnotherCopy sends
 * out.
 */
#include "hotkey/hotkey_registrar_win.h"

#include <cwchar>
#include <iterator>

namespace koyomaru {

// Register hands the modifier bits to RegisterHotKey unconverted, so they must equal the system's.
static_assert(kModAlt == MOD_ALT && kModControl == MOD_CONTROL && kModShift == MOD_SHIFT &&
              kModWin == MOD_WIN);

bool Win32HotkeyRegistrar::Register(int id, const KeyCombination& combination) {
  // A second RegisterHotKey with the same window and id would keep the old combination too.
  Unregister(id);
  if (RegisterHotKey(window_, id, combination.modifiers | MOD_NOREPEAT, combination.virtualKey) ==
      FALSE) {
    return false;
  }
  registered_[id] = combination;
  return true;
}

// The same string gives the same message number in every process of the session, so copies
// understand each other.
UINT Win32HotkeyRegistrar::QueryMessage() { return RegisterWindowMessageW(L"Koyomaru.HotkeyHeld"); }

LRESULT Win32HotkeyRegistrar::Holds(WPARAM modifiers, LPARAM virtualKey) const {
  const KeyCombination asked{static_cast<unsigned>(modifiers), static_cast<unsigned>(virtualKey)};
  for (const auto& [id, combination] : registered_) {
    if (combination == asked) return 1;
  }
  return 0;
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
  // Windows of this process are skipped, or its own registrations would count as another copy's.
  if (process == GetCurrentProcessId() || window == search.own ||
      GetClassNameW(window, className, static_cast<int>(std::size(className))) == 0 ||
      std::wcscmp(className, search.className) != 0) {
    return TRUE;
  }
  DWORD_PTR answer = 0;
  // A time-out or failed send returns 0 and counts as not held; the search then moves on to the
  // next window.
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

void Win32HotkeyRegistrar::Unregister(int id) {
  // Only ids found in the map reach the system call, so an id never registered is left alone.
  if (registered_.erase(id) != 0) UnregisterHotKey(window_, id);
}

void Win32HotkeyRegistrar::UnregisterAll() {
  // Calling Unregister here would erase the map entry the loop stands on.
  for (const auto& [id, combination] : registered_) UnregisterHotKey(window_, id);
  registered_.clear();
}

}  // namespace koyomaru
