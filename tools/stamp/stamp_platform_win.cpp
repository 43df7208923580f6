#include <filesystem>

#include "settings/ini_profile_store.h"
#include "tools/stamp/stamp_platform.h"

namespace koyomaru::stamp {

std::optional<std::string> ArgumentText(std::string_view argument) { return std::string(argument); }

std::string ConsoleText(std::string_view text) { return std::string(text); }

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

}  // namespace koyomaru::stamp
