#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "settings/profile_store.h"

namespace koyomaru {

// The executable's path with its extension replaced by ".ini".
std::filesystem::path SettingsPathFor(const std::filesystem::path& executablePath);

// The settings-file accessor: holds only the path, caches nothing, every call reaches the file.
class SettingsFile {
 public:
  SettingsFile(ProfileStore& store, std::filesystem::path path)
      : store_(store), path_(std::move(path)) {}

  std::string ReadString(std::string_view section, std::string_view key,
                         std::string_view fallback) const;
  // Into the caller's string, which keeps its room from one read to the next.
  void ReadStringInto(std::string_view section, std::string_view key, std::string_view fallback,
                      std::string& value) const;
  // The caller's `fallback` when the value is missing or denotes no 32-bit integer.
  std::int32_t ReadInteger(std::string_view section, std::string_view key,
                           std::int32_t fallback) const;

  // Raise Exception("<path> に書き込めません") when the store refuses the write.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  ProfileStore& store_;
  std::filesystem::path path_;
};

}  // namespace koyomaru
