#include <string>
#include <string_view>

#include "settings/settings_file.h"

namespace koyomaru {

std::string SettingsPathFor(std::string_view executablePath) {
  // "\" and ":" end the folder part of a Windows path. "/" ends it too, for the native build,
  // whose paths use nothing else; GetModuleFileNameA never reports a "/", so on Windows this
  // changes nothing, and natively a dot in a folder name is not taken for the extension.
  const std::size_t folderEnd = executablePath.find_last_of("\\:/");
  const std::size_t dot = executablePath.rfind('.');
  const bool hasExtension =
      dot != std::string_view::npos && (folderEnd == std::string_view::npos || dot > folderEnd);
  std::string path(executablePath.substr(0, hasExtension ? dot : executablePath.size()));
  return path + ".ini";
}

}  // namespace koyomaru
