#include <filesystem>

#include <io.h>
#include <windows.h>
// After windows.h, which it needs.
#include <shellapi.h>

#include "base/cp932_text.h"
#include "base/wide_text_win.h"
#include "base/win_handles.h"
#include "settings/ini_profile_store.h"
#include "stamp/stamp_platform.h"

namespace koyomaru::stamp {
namespace {

// The console behind a standard stream; null when the stream goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

std::vector<std::string> CommandLineUtf8(int, char**) {
  int count = 0;
  const UniqueLocalMemory<wchar_t**> arguments(CommandLineToArgvW(GetCommandLineW(), &count));
  std::vector<std::string> utf8;
  if (!arguments) return utf8;
  for (int i = 0; i < count; ++i) utf8.push_back(Utf8FromWide(arguments.get()[i]));
  return utf8;
}

std::string ConsoleText(std::string_view text) { return std::string(text); }

std::string ConsoleTextOfUtf8(std::string_view text) { return Cp932FromUtf8(text).bytes; }

bool WriteText(std::FILE* stream, std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  if (text.empty()) return true;
  const std::wstring wide = WideFromCp932(text);
  DWORD written = 0;
  return std::fflush(stream) == 0 &&
         WriteConsoleW(console, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr) &&
         written == static_cast<DWORD>(wide.size());
}

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

MessageLanguage SystemMessageLanguage() { return LanguageOfCodePage(GetACP()); }

// A console made for this process alone lists only it; one opened by a shell lists the shell.
bool ConsoleClosesOnExit() {
  DWORD processes[2];
  return GetConsoleProcessList(processes, 2) == 1 && ConsoleOf(stdout) != nullptr;
}

void WaitForKey() {
  const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
  FlushConsoleInputBuffer(input);
  INPUT_RECORD record;
  DWORD read = 0;
  while (ReadConsoleInputW(input, &record, 1, &read) && read == 1) {
    if (record.EventType == KEY_EVENT && record.Event.KeyEvent.bKeyDown) return;
  }
}

}  // namespace koyomaru::stamp
