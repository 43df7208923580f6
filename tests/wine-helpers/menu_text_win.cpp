// menu-text [--raw]
//
// Prints the items of every popup menu that shows (window class "#32768"), the first opened
// first (a submenu after the menu it belongs to). Each menu starts with a line "menu"; then one
// line per item:
//
//   <kind><TAB><text>      kind: item, disabled (an item shown grayed, which cannot be
//                          chosen), submenu or separator (whose text is empty)
//
// The text is the item's string as GetMenuItemInfoW gives it, mnemonic "&" and the "\t" before
// a shortcut included (printed as "\t"), as UTF-8; --raw prints code page 932 bytes, "?" for a
// character that code page lacks. A menu belongs to its process, so the items are read inside
// the program that shows the menu by menu-text-hook.dll, which must lie beside this program.
// Exit 0 when a menu showed and every menu answered; 1 when none showed; 3 when a menu could not
// be read; 2 bad arguments.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/wine-helpers/helper_console_win.h"
#include "tests/wine-helpers/wide_output_win.h"

namespace {

constexpr UINT kTimeoutMs = 3000;

std::wstring received;
bool answered = false;

LRESULT CALLBACK Receive(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_COPYDATA) {
    const auto* data = reinterpret_cast<const COPYDATASTRUCT*>(lParam);
    received.assign(static_cast<const wchar_t*>(data->lpData), data->cbData / sizeof(wchar_t));
    answered = true;
    return TRUE;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

std::wstring HookLibraryPath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      break;
    }
    path.resize(path.size() * 2);
  }
  return path.substr(0, path.rfind(L'\\') + 1) + L"menu-text-hook.dll";
}

// The visible popup menus, topmost first as FindWindowExW finds them.
std::vector<HWND> OpenMenus() {
  std::vector<HWND> menus;
  HWND window = nullptr;
  while ((window = FindWindowExW(nullptr, window, L"#32768", nullptr)) != nullptr) {
    if (IsWindowVisible(window)) menus.push_back(window);
  }
  return menus;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  koyomaru::helpers::UseBinaryStdout();
  const bool raw = argc == 2 && std::wcscmp(argv[1], L"--raw") == 0;
  if (argc > 2 || (argc == 2 && !raw)) {
    std::fprintf(stderr, "usage: menu-text [--raw]\n");
    return 2;
  }
  std::vector<HWND> menus = OpenMenus();
  // Said, so that "no menu" is never mistaken for a start that Wine ended before it ran.
  if (menus.empty()) {
    std::fprintf(stderr, "menu-text: no menu is open\n");
    return 1;
  }
  std::reverse(menus.begin(), menus.end());

  const std::wstring library_path = HookLibraryPath();
  HMODULE library = LoadLibraryW(library_path.c_str());
  // Through void* because GetProcAddress's own type matches no real function's.
  const auto hook = library != nullptr ? reinterpret_cast<HOOKPROC>(reinterpret_cast<void*>(
                                             GetProcAddress(library, "MenuTextHook")))
                                       : nullptr;
  if (hook == nullptr) {
    std::fprintf(stderr, "menu-text: cannot load menu-text-hook.dll, error %lu\n", GetLastError());
    return 3;
  }
  WNDCLASSW window_class{};
  window_class.lpfnWndProc = Receive;
  window_class.hInstance = GetModuleHandleW(nullptr);
  window_class.lpszClassName = L"koyomaru-menu-text";
  RegisterClassW(&window_class);
  HWND receiver = CreateWindowExW(0, window_class.lpszClassName, L"", 0, 0, 0, 0, 0, HWND_MESSAGE,
                                  nullptr, window_class.hInstance, nullptr);
  const UINT ask = RegisterWindowMessageW(L"koyomaru-menu-text");

  int status = 0;
  for (HWND menu : menus) {
    const DWORD thread = GetWindowThreadProcessId(menu, nullptr);
    HHOOK installed = SetWindowsHookExW(WH_CALLWNDPROC, hook, library, thread);
    if (installed == nullptr) {
      std::fprintf(stderr, "menu-text: SetWindowsHookExW failed, error %lu\n", GetLastError());
      return 3;
    }
    received.clear();
    answered = false;
    // While this waits for the answer, the WM_COPYDATA that the hook sends is delivered.
    DWORD_PTR ignored = 0;
    SendMessageTimeoutW(menu, ask, reinterpret_cast<WPARAM>(receiver), 0, SMTO_ABORTIFHUNG,
                        kTimeoutMs, &ignored);
    UnhookWindowsHookEx(installed);
    if (!answered) {
      // The menu may have closed meanwhile; say so rather than print an empty menu.
      std::fprintf(stderr, "menu-text: the menu window %p did not answer\n",
                   static_cast<void*>(menu));
      status = 3;
      continue;
    }
    std::wstring out = L"menu\n";
    std::size_t start = 0;
    for (std::size_t end; (end = received.find(L'\0', start)) != std::wstring::npos;
         start = end + 1) {
      const std::wstring line = received.substr(start, end - start);
      const std::size_t tab = line.find(L'\t');
      out += line.substr(0, tab) + L'\t' + koyomaru::helpers::OneLine(line.substr(tab + 1)) + L'\n';
    }
    koyomaru::helpers::Write(koyomaru::helpers::Encode(out, raw ? 932 : CP_UTF8));
  }
  std::fflush(stdout);
  return status;
}
