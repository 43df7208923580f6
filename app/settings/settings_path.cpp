#include <string>
#include <string_view>

#include "app/settings/settings_file.h"

namespace koyomaru {

std::string SettingsPathFor(std::string_view executablePath) {
  // "\" and ":" end the folder part of a Windows path; "/" does the same for the native build,
  // whose executable path comes from the file system and never holds a backslash, so that a dot
  // in a folder name (build.d/koyomaru) is not taken for the extension there.
  const std::size_t folderEnd = executablePath.find_last_of("\\:/");
  const std::size_t dot = executablePath.rfind('.');
  const bool hasExtension =
      dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd);
  std::string path(executablePath.substr(0, hasExtension ? dot : executablePath.size()));
  return path + ".ini";
}

}  // namespace koyomaru
