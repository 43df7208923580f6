#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "settings/profile_store.h"

namespace koyomaru::stamp {

// What differs between the platforms: how text reaches and leaves the command, and which
// profile functions read the settings file. Inside, text is code page 932.

// A command-line argument as code page 932 text; nullopt when it has no form there. Windows
// hands over the ANSI code page's bytes already; elsewhere arguments are UTF-8.
std::optional<std::string> ArgumentText(std::string_view argument);

// Code page 932 text as the console takes it: unchanged on Windows, UTF-8 elsewhere.
std::string ConsoleText(std::string_view text);

std::unique_ptr<ProfileStore> PlatformProfileStore();

}  // namespace koyomaru::stamp
