#include "startup/run_key_win.h"

#include <windows.h>

#include <string>
#include <vector>

#include "base/cp932_text.h"
#include "base/win_handles.h"

namespace koyomaru {

namespace {

constexpr wchar_t kRunKeyPath[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr wchar_t kApprovedKeyPath[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
constexpr wchar_t kValueName[] = L"Koyomaru";

// Deletes the program's value under `path`; true also when there was no key or no value.
bool DeleteValue(const wchar_t* path) {
  HKEY opened = nullptr;
  LSTATUS status = RegOpenKeyExW(HKEY_CURRENT_USER, path, 0, KEY_SET_VALUE, &opened);
  if (status == ERROR_FILE_NOT_FOUND) return true;
  if (status != ERROR_SUCCESS) return false;
  const UniqueRegistryKey key(opened);
  status = RegDeleteValueW(key.get(), kValueName);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

std::optional<std::string> Win32RunKey::Read() {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const UniqueRegistryKey key(opened);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // A stored string need not end in a NUL, nor fill whole characters: room for one more.
  std::u16string value(size / sizeof(char16_t) + 1, u'\0');
  DWORD read = static_cast<DWORD>(value.size() * sizeof(char16_t));
  if (RegQueryValueExW(key.get(), kValueName, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                       &read) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(read / sizeof(char16_t));
  while (!value.empty() && value.back() == u'\0') value.pop_back();
  return Utf8FromUtf16(value);
}

bool Win32RunKey::Write(std::string_view value) {
  // The key exists on every Windows; a profile without it gets it.
  HKEY created = nullptr;
  if (RegCreateKeyExW(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &created, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const UniqueRegistryKey key(created);
  const std::u16string text = Utf16FromUtf8(value);
  return RegSetValueExW(key.get(), kValueName, 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>((text.size() + 1) * sizeof(char16_t))) == ERROR_SUCCESS;
}

bool Win32RunKey::Delete() { return DeleteValue(kRunKeyPath); }

bool Win32RunKey::TurnedOff() {
  HKEY opened = nullptr;
  if (RegOpenKeyExW(HKEY_CURRENT_USER, kApprovedKeyPath, 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return false;  // never switched: Windows starts what the Run key names
  }
  const UniqueRegistryKey key(opened);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExW(key.get(), kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_BINARY || size == 0) {
    return false;
  }
  // Only the first byte tells; the rest is when the switch was made. A buffer too small
  // would leave even that undefined, so the whole record is read.
  std::vector<BYTE> record(size);
  if (RegQueryValueExW(key.get(), kValueName, nullptr, &type, record.data(), &size) !=
          ERROR_SUCCESS ||
      size == 0) {
    return false;
  }
  return (record[0] & 1) != 0;
}

bool Win32RunKey::ClearTurnedOff() { return DeleteValue(kApprovedKeyPath); }

}  // namespace koyomaru
