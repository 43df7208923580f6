/*
 * Reads and writes the settings of one file by passing its path to the profile store with each
 * call. Integers travel as text through the string methods, so a failed write of either kind ends
 * in the same exception.
 */
#include "app/settings/settings_file.h"

#include <cstdint>
#include <string>
#include <string_view>

#include "app/settings/profile_integer.h"
#include "platform/errors.h"

namespace koyomaru {

std::string SettingsFile::ReadString(std::string_view section, std::string_view key,
                                     std::string_view fallback) const {
  return store_.ReadString(path_, section, key, fallback);
}

// Text that ParseProfileInteger turns down gives `fallback`, so a caller cannot tell it from a
// stored value equal to `fallback`.
std::int32_t SettingsFile::ReadInteger(std::string_view section, std::string_view key,
                                       std::int32_t fallback) const {
  return ParseProfileInteger(ReadString(section, key, "")).value_or(fallback);
}

void SettingsFile::WriteString(std::string_view section, std::string_view key,
                               std::string_view value) {
  if (!store_.WriteString(path_, section, key, value)) {
    // Joined rather than formatted: a "%" in the path must reach the message as it is.
    throw Exception(path_ + " に書き込めません");
  }
}

void SettingsFile::WriteInteger(std::string_view section, std::string_view key,
                                std::int32_t value) {
  WriteString(section, key, std::to_string(value));
}

}  // namespace koyomaru
