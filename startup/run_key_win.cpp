#include "startup/run_key_win.h"

#include <windows.h>

#include <memory>
#include <type_traits>
#include <vector>

namespace koyomaru {

namespace {

constexpr char kRunKeyPath[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
constexpr char kApprovedKeyPath[] =
    "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\StartupApproved\\Run";
constexpr char kValueName[] = "Koyomaru";

struct KeyCloser {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
using KeyHandle = std::unique_ptr<std::remove_pointer_t<HKEY>, KeyCloser>;

// Deletes the program's value under `path`; true also when there was no key or no value.
bool DeleteValue(const char* path) {
  HKEY opened = nullptr;
  LSTATUS status = RegOpenKeyExA(HKEY_CURRENT_USER, path, 0, KEY_SET_VALUE, &opened);
  if (status == ERROR_FILE_NOT_FOUND) return true;
  if (status != ERROR_SUCCESS) return false;
  const KeyHandle key(opened);
  status = RegDeleteValueA(key.get(), kValueName);
  return status == ERROR_SUCCESS || status == ERROR_FILE_NOT_FOUND;
}

}  // namespace

std::optional<std::string> Win32RunKey::Read() {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, KEY_QUERY_VALUE, &opened) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  const KeyHandle key(opened);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key.get(), kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      (type != REG_SZ && type != REG_EXPAND_SZ)) {
    return std::nullopt;
  }
  // A stored string need not end in a NUL: room for one more.
  std::string value(size + 1, '\0');
  DWORD read = size;
  if (RegQueryValueExA(key.get(), kValueName, nullptr, &type, reinterpret_cast<BYTE*>(value.data()),
                       &read) != ERROR_SUCCESS) {
    return std::nullopt;
  }
  value.resize(read);
  while (!value.empty() && value.back() == '\0') value.pop_back();
  return value;
}

bool Win32RunKey::Write(std::string_view value) {
  // The key exists on every Windows; a profile without it gets it.
  HKEY created = nullptr;
  if (RegCreateKeyExA(HKEY_CURRENT_USER, kRunKeyPath, 0, nullptr, 0, KEY_SET_VALUE, nullptr,
                      &created, nullptr) != ERROR_SUCCESS) {
    return false;
  }
  const KeyHandle key(created);
  const std::string text(value);
  return RegSetValueExA(key.get(), kValueName, 0, REG_SZ,
                        reinterpret_cast<const BYTE*>(text.c_str()),
                        static_cast<DWORD>(text.size() + 1)) == ERROR_SUCCESS;
}

bool Win32RunKey::Delete() { return DeleteValue(kRunKeyPath); }

bool Win32RunKey::TurnedOff() {
  HKEY opened = nullptr;
  if (RegOpenKeyExA(HKEY_CURRENT_USER, kApprovedKeyPath, 0, KEY_QUERY_VALUE, &opened) !=
      ERROR_SUCCESS) {
    return false;  // never switched: Windows starts what the Run key names
  }
  const KeyHandle key(opened);
  DWORD type = 0;
  DWORD size = 0;
  if (RegQueryValueExA(key.get(), kValueName, nullptr, &type, nullptr, &size) != ERROR_SUCCESS ||
      type != REG_BINARY || size == 0) {
    return false;
  }
  // Only the first byte tells; the rest is when the switch was made. A buffer too small
  // would leave even that undefined, so the whole record is read.
  std::vector<BYTE> record(size);
  if (RegQueryValueExA(key.get(), kValueName, nullptr, &type, record.data(), &size) !=
          ERROR_SUCCESS ||
      size == 0) {
    return false;
  }
  return (record[0] & 1) != 0;
}

bool Win32RunKey::ClearTurnedOff() { return DeleteValue(kApprovedKeyPath); }

}  // namespace koyomaru
