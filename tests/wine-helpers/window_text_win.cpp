// window-text [--all] [--raw] <title-substring-or-class>
//
// Prints the texts of the top-level windows whose title contains the argument or whose class
// name equals it, and of all their child controls, so that a shell test can read a dialog's
// labels or a message box's text. Per window, the first line is the top-level window itself,
// then one line per child control in Z order (depth first):
//
//   <class name><TAB><text>
//
// List boxes and combo boxes add one line per item: "<class name>[<index>]<TAB><item text>".
// Line breaks and tabs inside a text are printed as "\n" and "\t".
// Everything is read through the W functions, so it is what the window shows whatever code page
// the program or this helper runs under, and printed as UTF-8; --raw prints code page 932 bytes
// instead, with "?" for a character that code page lacks. The argument is compared as UTF-16.
// Only visible top-level windows are searched; --all includes hidden ones.
// A Wine process sees the windows of every process of the same wineserver (the same prefix).
// Exit 0 when a window matched, 1 when none did, 2 for bad arguments.
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <string>
#include <vector>

#include "tests/wine-helpers/helper_console_win.h"
#include "tests/wine-helpers/wide_output_win.h"

namespace {

struct Options {
  std::wstring pattern;
  bool all = false;
  bool raw = false;
};

constexpr UINT kTimeoutMs = 2000;

// The answer to a message, or -1 when the window did not answer in time.
LONG_PTR Ask(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  DWORD_PTR result = 0;
  if (!SendMessageTimeoutW(window, message, wParam, lParam, SMTO_ABORTIFHUNG, kTimeoutMs,
                           &result)) {
    return -1;
  }
  return static_cast<LONG_PTR>(result);
}

std::wstring ClassOf(HWND window) {
  wchar_t name[256] = L"";
  GetClassNameW(window, name, 256);
  return name;
}

// The window's text. WM_GETTEXT reaches edit controls' contents too; a window that does not
// answer in time falls back to the caption the system keeps.
std::wstring TextOf(HWND window) {
  const LONG_PTR length = Ask(window, WM_GETTEXTLENGTH, 0, 0);
  if (length < 0) {
    wchar_t caption[1024] = L"";
    GetWindowTextW(window, caption, 1024);
    return caption;
  }
  std::vector<wchar_t> text(static_cast<std::size_t>(length) + 1, L'\0');
  Ask(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()));
  return text.data();
}

struct ItemMessages {
  UINT count;
  UINT length;
  UINT text;
};

// The items of a list box or combo box; nothing for other classes.
std::vector<std::wstring> ItemsOf(HWND window, const std::wstring& class_name) {
  ItemMessages messages{};
  if (_wcsicmp(class_name.c_str(), L"ListBox") == 0) {
    messages = {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT};
  } else if (_wcsicmp(class_name.c_str(), L"ComboBox") == 0) {
    messages = {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT};
  } else {
    return {};
  }
  std::vector<std::wstring> items;
  const LONG_PTR count = Ask(window, messages.count, 0, 0);
  for (LONG_PTR i = 0; i < count; ++i) {
    const LONG_PTR length = Ask(window, messages.length, static_cast<WPARAM>(i), 0);
    std::vector<wchar_t> text(static_cast<std::size_t>(length < 0 ? 0 : length) + 1, L'\0');
    Ask(window, messages.text, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(text.data()));
    items.emplace_back(text.data());
  }
  return items;
}

struct Search {
  const Options* options;
  int matches = 0;
};

void PrintLine(const std::wstring& label, const std::wstring& text, bool raw) {
  const std::wstring line = koyomaru::helpers::OneLine(label) + L'\t' +
                            koyomaru::helpers::OneLine(text) + L'\n';
  koyomaru::helpers::Write(koyomaru::helpers::Encode(line, raw ? 932 : CP_UTF8));
}

BOOL CALLBACK PrintChild(HWND child, LPARAM context) {
  const auto* options = reinterpret_cast<const Options*>(context);
  const std::wstring class_name = ClassOf(child);
  PrintLine(class_name, TextOf(child), options->raw);
  const std::vector<std::wstring> items = ItemsOf(child, class_name);
  for (std::size_t i = 0; i < items.size(); ++i) {
    PrintLine(class_name + L"[" + std::to_wstring(i) + L"]", items[i], options->raw);
  }
  return TRUE;
}

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  const Options& options = *search->options;
  if (!options.all && !IsWindowVisible(window)) return TRUE;
  const std::wstring class_name = ClassOf(window);
  const std::wstring title = TextOf(window);
  if (class_name != options.pattern && title.find(options.pattern) == std::wstring::npos) {
    return TRUE;
  }
  ++search->matches;
  PrintLine(class_name, title, options.raw);
  EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(&options));
  return TRUE;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  koyomaru::helpers::UseBinaryStdout();
  Options options;
  bool have_pattern = false;
  for (int i = 1; i < argc; ++i) {
    if (std::wcscmp(argv[i], L"--all") == 0) {
      options.all = true;
    } else if (std::wcscmp(argv[i], L"--raw") == 0) {
      options.raw = true;
    } else if (!have_pattern) {
      options.pattern = argv[i];
      have_pattern = true;
    } else {
      have_pattern = false;
      break;
    }
  }
  if (!have_pattern || options.pattern.empty()) {
    std::fprintf(stderr, "usage: window-text [--all] [--raw] <title-substring-or-class>\n");
    return 2;
  }
  Search search{&options};
  EnumWindows(VisitTopLevel, reinterpret_cast<LPARAM>(&search));
  std::fflush(stdout);
  // Said, so that "no such window" is never mistaken for a start that Wine ended before it ran.
  if (search.matches == 0) {
    std::fprintf(stderr, "window-text: no window matches\n");
    return 1;
  }
  return 0;
}
