#pragma once

#include <string>

namespace koyomaru {

// The full path of the running executable, as the system reports it for the program's own
// module; the settings file lies beside it (SettingsPathFor).
std::string ExecutablePath();

}  // namespace koyomaru
