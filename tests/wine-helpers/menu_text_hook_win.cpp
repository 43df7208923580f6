// menu-text-hook.dll: the half of menu-text that runs inside the program that shows the menu.
//
// A menu handle is good only in its own process: under Wine, GetMenuItemInfoW on another
// process's menu fails (ERROR_MENU_ITEM_NOT_FOUND) and IsMenu says no. So menu-text hooks the
// thread of the menu's window with this DLL (Wine, like Windows, loads a hook's DLL into the
// hooked process) and sends the menu's window the registered message "koyomaru-menu-text"
// with its own receiving window as wParam. Here, on that thread, the menu is read with the
// W functions and its items go back in one WM_COPYDATA, as UTF-16 records
// "<kind>\t<text>\0", kind being item, disabled (an item shown grayed), submenu or separator
// (a NUL ends a record because it is the one character an item's text cannot hold).
#include <windows.h>

#include <string>

namespace {

std::wstring MenuLines(HMENU menu) {
  std::wstring lines;
  const int count = GetMenuItemCount(menu);
  for (int i = 0; i < count; ++i) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof info;
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_SUBMENU | MIIM_STRING;
    if (!GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info)) continue;
    std::wstring text(info.cch + 1, L'\0');
    info.dwTypeData = text.data();
    info.cch = static_cast<UINT>(text.size());
    GetMenuItemInfoW(menu, static_cast<UINT>(i), TRUE, &info);
    text.resize(info.cch);
    const wchar_t* kind = (info.fType & MFT_SEPARATOR) != 0   ? L"separator"
                          : info.hSubMenu != nullptr          ? L"submenu"
                          : (info.fState & MFS_DISABLED) != 0 ? L"disabled"
                                                              : L"item";
    lines += kind;
    lines += L'\t';
    lines += text;
    lines += L'\0';
  }
  return lines;
}

}  // namespace

extern "C" __declspec(dllexport) LRESULT CALLBACK
    MenuTextHook(int code, WPARAM wParam, LPARAM lParam) {
  static const UINT ask = RegisterWindowMessageW(L"koyomaru-menu-text");
  if (code == HC_ACTION) {
    const auto* sent = reinterpret_cast<const CWPSTRUCT*>(lParam);
    if (sent->message == ask) {
      const auto menu = reinterpret_cast<HMENU>(SendMessageW(sent->hwnd, MN_GETHMENU, 0, 0));
      std::wstring lines = MenuLines(menu);
      COPYDATASTRUCT data{};
      data.cbData = static_cast<DWORD>(lines.size() * sizeof(wchar_t));
      data.lpData = lines.data();
      SendMessageW(reinterpret_cast<HWND>(sent->wParam), WM_COPYDATA,
                   reinterpret_cast<WPARAM>(sent->hwnd), reinterpret_cast<LPARAM>(&data));
    }
  }
  return CallNextHookEx(nullptr, code, wParam, lParam);
}
