#include "settings/ini_profile_store.h"

#include <string>
#include <string_view>

#include "settings/file_bytes.h"
#include "settings/file_replace.h"
#include "settings/ini_reader.h"
#include "settings/ini_writer.h"

namespace koyomaru {

std::string IniProfileStore::ReadString(const std::string& path, std::string_view section,
                                        std::string_view key, std::string_view fallback) {
  // A file that cannot be read holds no keys: every read yields its default.
  const FileBytes file = ReadFileBytes(path);
  return ReadProfileValue(file.bytes, section, key, fallback);
}

bool IniProfileStore::WriteString(const std::string& path, std::string_view section,
                                  std::string_view key, std::string_view value) {
  // Writing what could not be read would drop every other key of the file.
  const FileBytes file = ReadFileBytes(path);
  if (file.state == FileBytes::State::kUnreadable) return false;
  return ReplaceFileBytes(path, WithProfileValue(file.bytes, section, key, value), steps_);
}

}  // namespace koyomaru
