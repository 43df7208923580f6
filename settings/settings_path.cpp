#include <filesystem>

#include "settings/settings_file.h"

namespace koyomaru {

std::filesystem::path SettingsPathFor(const std::filesystem::path& executablePath) {
  return std::filesystem::path(executablePath).replace_extension(".ini");
}

}  // namespace koyomaru
