#include "settings/profile_store_win.h"

#include <windows.h>

#include <cstring>
#include <string>
#include <string_view>

namespace koyomaru {

std::string Win32ProfileStore::ReadString(const std::string& path, std::string_view section,
                                          std::string_view key, std::string_view fallback) {
  char buffer[kProfileValueLimit + 1] = {};
  GetPrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                           std::string(fallback).c_str(), buffer, sizeof buffer, path.c_str());
  // The returned count can pass the NUL when the cut splits a double-byte character, so the
  // NUL decides the length.
  return std::string(buffer, strnlen(buffer, kProfileValueLimit));
}

bool Win32ProfileStore::WriteString(const std::string& path, std::string_view section,
                                    std::string_view key, std::string_view value) {
  return WritePrivateProfileStringA(std::string(section).c_str(), std::string(key).c_str(),
                                    std::string(value).c_str(), path.c_str()) != 0;
}

}  // namespace koyomaru
