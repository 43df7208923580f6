#include <windows.h>

#include <io.h>

#include <vector>

#include "settings/profile_store_win.h"
#include "tools/stamp/stamp_platform.h"

namespace koyomaru::stamp {
namespace {

// The text inside is code page 932 whatever the ANSI code page, so that is what it is read as.
constexpr UINT kTextCodePage = 932;

// The console behind a standard stream; null when the stream goes to a file or a pipe.
HANDLE ConsoleOf(std::FILE* stream) {
  const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stream)));
  DWORD mode = 0;
  return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

}  // namespace

std::optional<std::string> ArgumentText(std::string_view argument) { return std::string(argument); }

std::string ConsoleText(std::string_view text) { return std::string(text); }

bool WriteText(std::FILE* stream, std::string_view text) {
  const HANDLE console = ConsoleOf(stream);
  if (console == nullptr) return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
  if (text.empty()) return true;
  const int size = static_cast<int>(text.size());
  std::vector<wchar_t> wide(text.size());
  const int length = MultiByteToWideChar(kTextCodePage, 0, text.data(), size, wide.data(), size);
  DWORD written = 0;
  return length > 0 && std::fflush(stream) == 0 &&
         WriteConsoleW(console, wide.data(), static_cast<DWORD>(length), &written, nullptr) &&
         written == static_cast<DWORD>(length);
}

std::unique_ptr<ProfileStore> PlatformProfileStore() {
  return std::make_unique<Win32ProfileStore>();
}

// The profile functions look for a file named without a folder in the Windows folder, not in
// the current one.
std::string ProfilePathOf(std::string_view file) {
  const std::string name(file);
  char full[MAX_PATH];
  const DWORD length = GetFullPathNameA(name.c_str(), sizeof full, full, nullptr);
  if (length == 0 || length >= sizeof full) return name;
  return std::string(full, length);
}

std::optional<Problem> SettingsFileProblem(const std::string& path) {
  const HANDLE file = CreateFileA(path.c_str(), GENERIC_READ,
                                  FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr,
                                  OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND ? Problem::kIniMissing
                                                                          : Problem::kIniUnreadable;
  }
  // A pipe or a device in the file's place is no settings file.
  const bool disk = GetFileType(file) == FILE_TYPE_DISK;
  CloseHandle(file);
  return disk ? std::nullopt : std::optional<Problem>(Problem::kIniUnreadable);
}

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
