#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "settings/profile_store.h"

namespace koyomaru {

// The executable's path with its extension replaced by ".ini".
std::filesystem::path SettingsPathFor(const std::filesystem::path& executablePath);

// Keys that one save writes together, in the order given; values as the accessor stores them.
class SettingsChanges {
 public:
  void SetString(std::string_view section, std::string_view key, std::string_view value);
  void SetInteger(std::string_view section, std::string_view key, std::int32_t value);
  // The key goes from the file, so that it reads as missing; a missing key stays missing.
  void Remove(std::string_view section, std::string_view key);

  const std::vector<ProfileChange>& List() const { return changes_; }

 private:
  std::vector<ProfileChange> changes_;
};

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

  // Writes every change in one replacement of the file, or none; no changes touch no file. Raises
  // Exception("<path> に 書き込めません") when the store refuses the write, and one that also names
  // another program when that program kept the file open through every try; the file is then
  // unchanged.
  void Write(const SettingsChanges& changes);
  // One key, written as Write writes it.
  void WriteString(std::string_view section, std::string_view key, std::string_view value);
  void WriteInteger(std::string_view section, std::string_view key, std::int32_t value);

 private:
  ProfileStore& store_;
  std::filesystem::path path_;
};

}  // namespace koyomaru
