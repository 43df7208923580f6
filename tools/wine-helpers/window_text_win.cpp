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
// Line breaks inside a text are printed as "\n". Texts are printed as UTF-8 (converted from
// code page 932); --raw prints the bytes as the program holds them (code page 932). The
// argument arrives in the ANSI code page, as Wine converts command lines.
// Only visible top-level windows are searched; --all includes hidden ones.
// A Wine process sees the windows of every process of the same wineserver (the same prefix).
// Exit 0 when a window matched, 1 when none did, 2 for bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "tools/wine-helpers/helper_console_win.h"

namespace {

struct Options {
  std::string pattern;
  bool all = false;
  bool raw = false;
};

constexpr UINT kTimeoutMs = 2000;

std::string ClassOf(HWND window) {
  char name[256] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// The window's text. WM_GETTEXT reaches edit controls' contents too; a window that does not
// answer in time falls back to the caption the system keeps.
std::string TextOf(HWND window) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(window, WM_GETTEXTLENGTH, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length)) {
    char caption[1024] = "";
    GetWindowTextA(window, caption, sizeof caption);
    return caption;
  }
  std::vector<char> text(length + 1, '\0');
  DWORD_PTR copied = 0;
  SendMessageTimeoutA(window, WM_GETTEXT, text.size(), reinterpret_cast<LPARAM>(text.data()),
                      SMTO_ABORTIFHUNG, kTimeoutMs, &copied);
  return text.data();
}

struct ItemMessages {
  UINT count;
  UINT length;
  UINT text;
};

// The items of a list box or combo box; nothing for other classes.
std::vector<std::string> ItemsOf(HWND window, const std::string& class_name) {
  ItemMessages messages{};
  if (_stricmp(class_name.c_str(), "ListBox") == 0) {
    messages = {LB_GETCOUNT, LB_GETTEXTLEN, LB_GETTEXT};
  } else if (_stricmp(class_name.c_str(), "ComboBox") == 0) {
    messages = {CB_GETCOUNT, CB_GETLBTEXTLEN, CB_GETLBTEXT};
  } else {
    return {};
  }
  std::vector<std::string> items;
  DWORD_PTR count = 0;
  if (!SendMessageTimeoutA(window, messages.count, 0, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &count) ||
      static_cast<LONG_PTR>(count) <= 0) {
    return items;
  }
  for (DWORD_PTR i = 0; i < count; ++i) {
    DWORD_PTR length = 0;
    SendMessageTimeoutA(window, messages.length, i, 0, SMTO_ABORTIFHUNG, kTimeoutMs, &length);
    if (static_cast<LONG_PTR>(length) < 0) length = 0;
    std::vector<char> text(length + 1, '\0');
    DWORD_PTR ignored = 0;
    SendMessageTimeoutA(window, messages.text, i, reinterpret_cast<LPARAM>(text.data()),
                        SMTO_ABORTIFHUNG, kTimeoutMs, &ignored);
    items.emplace_back(text.data());
  }
  return items;
}

std::string ForOutput(const std::string& text, bool raw) {
  std::string out = text;
  if (!raw && !text.empty()) {
    const int wide_length = MultiByteToWideChar(932, 0, text.data(), text.size(), nullptr, 0);
    std::wstring wide(wide_length, L'\0');
    MultiByteToWideChar(932, 0, text.data(), text.size(), wide.data(), wide_length);
    const int length =
        WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_length, nullptr, 0, nullptr, nullptr);
    out.assign(length, '\0');
    WideCharToMultiByte(CP_UTF8, 0, wide.data(), wide_length, out.data(), length, nullptr, nullptr);
  }
  std::string escaped;
  for (char c : out) {
    if (c == '\r') continue;
    if (c == '\n') {
      escaped += "\\n";
    } else {
      escaped += c;
    }
  }
  return escaped;
}

struct Search {
  const Options* options;
  int matches = 0;
};

void PrintLine(const std::string& label, const std::string& text, bool raw) {
  std::printf("%s\t%s\n", label.c_str(), ForOutput(text, raw).c_str());
}

BOOL CALLBACK PrintChild(HWND child, LPARAM context) {
  const auto* options = reinterpret_cast<const Options*>(context);
  const std::string class_name = ClassOf(child);
  PrintLine(class_name, TextOf(child), options->raw);
  const std::vector<std::string> items = ItemsOf(child, class_name);
  for (size_t i = 0; i < items.size(); ++i) {
    PrintLine(class_name + "[" + std::to_string(i) + "]", items[i], options->raw);
  }
  return TRUE;
}

BOOL CALLBACK VisitTopLevel(HWND window, LPARAM context) {
  auto* search = reinterpret_cast<Search*>(context);
  const Options& options = *search->options;
  if (!options.all && !IsWindowVisible(window)) return TRUE;
  const std::string class_name = ClassOf(window);
  const std::string title = TextOf(window);
  if (class_name != options.pattern && title.find(options.pattern) == std::string::npos) {
    return TRUE;
  }
  ++search->matches;
  PrintLine(class_name, title, options.raw);
  EnumChildWindows(window, PrintChild, reinterpret_cast<LPARAM>(&options));
  return TRUE;
}

}  // namespace

int main(int argc, char** argv) {
  koyomaru::helpers::UseBinaryStdout();
  Options options;
  bool have_pattern = false;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--all") == 0) {
      options.all = true;
    } else if (std::strcmp(argv[i], "--raw") == 0) {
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
  return search.matches > 0 ? 0 : 1;
}
