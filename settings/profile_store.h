#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

namespace koyomaru {

// The most bytes a read returns: the profile functions fill a 1024-byte buffer, NUL included.
inline constexpr std::size_t kProfileValueLimit = 1023;

// The profile functions on an initialization file: the portable IniProfileStore on every
// system, since Windows' own would read and write the file in the system's code page.
class ProfileStore {
 public:
  virtual ~ProfileStore() = default;

  // The key's value cut to 1023 bytes, or `fallback` when the file, section or key is missing.
  // Never creates the file.
  virtual std::string ReadString(const std::filesystem::path& path, std::string_view section,
                                 std::string_view key, std::string_view fallback) = 0;

  // The same read into the caller's string, which keeps its room from one read to the next: the
  // menu reads its patterns twice a second, and a store that holds the file answers without a
  // new string.
  virtual void ReadStringInto(const std::filesystem::path& path, std::string_view section,
                              std::string_view key, std::string_view fallback, std::string& value) {
    value = ReadString(path, section, key, fallback);
  }

  // Stores the key, creating file, section or key as needed and keeping everything else.
  // Returns false when the file cannot be written; the file is then unchanged.
  virtual bool WriteString(const std::filesystem::path& path, std::string_view section,
                           std::string_view key, std::string_view value) = 0;
};

}  // namespace koyomaru
