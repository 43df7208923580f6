#pragma once

#include <string>
#include <string_view>

namespace koyomaru {

// A POSIX locale name ("ja_JP.UTF-8", "C") as the locale name ICU takes ("ja_JP", "en_US"):
// the encoding goes, since every answer is converted to code page 932 anyway, and the C and
// POSIX locales are the English of the built-in defaults.
std::string IcuLocaleName(std::string_view posixName);

// The locale that the process's environment chooses for dates: LC_ALL, then LC_TIME, then LANG,
// the first that is set and not empty.
std::string LocaleNameFromEnvironment();

}  // namespace koyomaru
