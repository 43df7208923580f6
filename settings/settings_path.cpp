#include <string>
#include <string_view>

#include "base/system_locale.h"
#include "settings/settings_file.h"

namespace koyomaru {

std::string SettingsPathFor(std::string_view executablePath, const SystemLocale& system) {
  // Only a "." of the file name starts the extension, and only one that is a character of its
  // own: "表" (0x95 0x5C) ends in a byte that reads as a folder separator.
  const std::size_t nameStart = FileNameStart(executablePath, system);
  std::size_t dot = std::string_view::npos;
  for (std::size_t at = nameStart; at < executablePath.size();
       at += CharacterWidth(executablePath, at, system)) {
    if (executablePath[at] == '.') dot = at;
  }
  return std::string(executablePath.substr(0, dot)) + ".ini";
}

}  // namespace koyomaru
