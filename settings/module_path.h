#pragma once

#include <filesystem>

namespace koyomaru {

// The full path of the running executable, as the system names the program's own module; the
// settings file lies beside it (SettingsPathFor).
std::filesystem::path ExecutablePath();

}  // namespace koyomaru
