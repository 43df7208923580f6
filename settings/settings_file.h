#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "base/system_locale.h"
#include "settings/profile_store.h"

namespace koyomaru {

// The executable's path with its extension replaced by ".ini", read by the system's lead bytes.
std::string SettingsPathFor(std::string_view executablePath, const SystemLocale& system);

// The settings-file accessor: holds only the path, caches nothing, every call reaches the file.
class SettingsFile {
 public:
  SettingsFile(ProfileStore& store, std::string path) : store_(store), path_(std::move(path)) {}

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // The caller's `fallback` when the value is missing or denotes no 32-bit integer.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Raise Exception("<path> に書き込めません") when the store refuses the write.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  ProfileStore& store_;
  std::string path_;
};

}  // namespace koyomaru
