/*
 * Reads and writes settings through Windows' own profile functions behind the ProfileStore
 * interface; it declares no fields, so every call names its file by path.
 */
#pragma once

#include <string>
#include <string_view>

#include "settings/profile_store.h"

namespace koyomaru {

// The profile functions of Windows itself.
class Win32ProfileStore : public ProfileStore {
 public:
  std::string ReadString(const std::string& path, std::string_view section, std::string_view key,
                         std::string_view fallback) override;
  bool WriteString(const std::string& path, std::string_view section, std::string_view key,
                   std::string_view value) override;
};

}  // namespace koyomaru
