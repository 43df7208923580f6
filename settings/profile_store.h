#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace koyomaru {

// The most bytes a read returns: the profile functions fill a 1024-byte buffer, NUL included.
inline constexpr std::size_t kProfileValueLimit = 1023;

// One key of a write: its section, its name and the value it gets, or nothing when the key is
// to go from the file, as WritePrivateProfileStringA removes a key given no string.
struct ProfileChange {
  std::string section;
  std::string key;
  std::optional<std::string> value;

  friend bool operator==(const ProfileChange&, const ProfileChange&) = default;
};

// How a write ended. Held: another program kept the file open through every try, as a virus
// scanner or a sync client can, so a later try may succeed; denied: the user's permissions do
// not let the file be replaced; linked: the file has other names (hard links) that a
// replacement would split from it; refused: anything else, such as a read-only file.
enum class ProfileWrite { kWritten, kRefused, kHeld, kDenied, kLinked };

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

  // Stores the keys in one replacement of the file, in order, creating file, sections or keys
  // as needed, removing the keys that get no value and keeping everything else: the file is
  // afterwards wholly as before or wholly with every change. Anything but kWritten leaves the
  // file unchanged.
  virtual ProfileWrite WriteStrings(const std::filesystem::path& path,
                                    std::span<const ProfileChange> changes) = 0;

  // One key, as WriteStrings stores it; false when the file cannot be written.
  bool WriteString(const std::filesystem::path& path, std::string_view section,
                   std::string_view key, std::string_view value) {
    const ProfileChange change{std::string(section), std::string(key), std::string(value)};
    return WriteStrings(path, std::span(&change, 1)) == ProfileWrite::kWritten;
  }
};

}  // namespace koyomaru
