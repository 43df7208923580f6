/*
 * Reduces a POSIX locale name to the form ICU takes, and finds that name in the environment.
 */
#include "formatting/locale/locale_name.h"

#include <cstdlib>

namespace koyomaru {

std::string IcuLocaleName(std::string_view posixName) {
  std::string name(posixName);
  const std::size_t dot = name.find('.');
  // A modifier after the encoding survives: "de_DE.UTF-8@euro" becomes "de_DE@euro"; with no
  // modifier, everything from the dot goes.
  if (dot != std::string::npos) name.erase(dot, name.find('@', dot) - dot);
  if (name.empty() || name == "C" || name == "POSIX") return "en_US";
  return name;
}

std::string LocaleNameFromEnvironment() {
  for (const char* variable : {"LC_ALL", "LC_TIME", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return IcuLocaleName(value);
  }
  return IcuLocaleName("");
}

}  // namespace koyomaru
