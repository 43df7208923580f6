// dialog-items <title>
//
// Prints the edit texts of the combo boxes and the entries of the list boxes of the visible
// top-level windows titled exactly <title>, one line each, as UTF-8:
//
//   combo<TAB><text>          for each editable combo box, in Z order
//   list[<index>]<TAB><text>  for each entry of each list box
//   choice<TAB><text>         for each drop-down list: its selected item
//   check<TAB><0|1><TAB><text>  for each check box
//   hotkey<TAB><value>        for each hotkey control: HKM_GETHOTKEY, in hexadecimal
//
// The entries are asked for in UTF-16: Wine hands a list box's entries to another process
// only as wide text. Exit 0 when a window matched, 1 when none did, 2 for bad arguments.
#include <windows.h>

#include <commctrl.h>

#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr UINT kTimeoutMs = 2000;

std::string Utf8(const std::wstring& text) {
  const int length = WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                         nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(length), '\0');
  WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()), out.data(), length,
                      nullptr, nullptr);
  return out;
}

LRESULT Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs,
                           &result)) {
    return -1;
  }
  return static_cast<LRESULT>(result);
}

std::wstring TextOf(HWND window) {
  const LRESULT length = Ask(window, WM_GETTEXTLENGTH, 0, 0);
  std::vector<wchar_t> text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
  Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

BOOL CALLBACK PrintChild(HWND child, LPARAM) {
  wchar_t className[64] = L"";
  GetClassNameW(child, className, 64);
  const LONG_PTR style = GetWindowLongPtrW(child, GWL_STYLE);
  if (_wcsicmp(className, L"ComboBox") == 0) {
    const bool choice = (style & 3) == CBS_DROPDOWNLIST;
    std::printf("%s\t%s\n", choice ? "choice" : "combo", Utf8(TextOf(child)).c_str());
  } else if (_wcsicmp(className, L"Button") == 0 && (style & 0xF) == BS_AUTOCHECKBOX) {
    std::printf("check\t%d\t%s\n", Ask(child, BM_GETCHECK, 0, 0) == BST_CHECKED ? 1 : 0,
                Utf8(TextOf(child)).c_str());
  } else if (_wcsicmp(className, HOTKEY_CLASSW) == 0) {
    std::printf("hotkey\t%04X\n", static_cast<unsigned>(Ask(child, HKM_GETHOTKEY, 0, 0)));
  } else if (_wcsicmp(className, L"ListBox") == 0) {
    const LRESULT count = Ask(child, LB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i) {
      const LRESULT length = Ask(child, LB_GETTEXTLEN, static_cast<WPARAM>(i), 0);
      std::vector<wchar_t> text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
      Ask(child, LB_GETTEXT, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
      std::printf("list[%d]\t%s\n", static_cast<int>(i), Utf8(text.data()).c_str());
    }
  }
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: dialog-items <title>\n");
    return 2;
  }
  struct Search {
    const wchar_t* title;
    int matches = 0;
  } search{argv[1]};
  EnumWindows(
      [](HWND window, LPARAM context) -> BOOL {
        auto& search = *reinterpret_cast<Search*>(context);
        if (IsWindowVisible(window) && TextOf(window) == search.title) {
          ++search.matches;
          EnumChildWindows(window, PrintChild, 0);
        }
        return TRUE;
      },
      reinterpret_cast<LPARAM>(&search));
  std::fflush(stdout);
  // Said, so that "no such dialog" is never mistaken for a start that Wine ended before it ran.
  if (search.matches == 0) {
    std::fprintf(stderr, "dialog-items: no dialog matches\n");
    return 1;
  }
  return 0;
}
