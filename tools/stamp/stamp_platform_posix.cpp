#include "base/iconv_conversion.h"
#include "settings/ini_profile_store.h"
#include "tools/stamp/stamp_platform.h"

namespace koyomaru::stamp {

std::optional<std::string> ArgumentText(std::string_view argument) {
  IconvConversion toCp932("CP932", "UTF-8");
  std::string out;
  if (!toCp932.Usable() || toCp932.Convert(argument, out) != argument.size()) return std::nullopt;
  return out;
}

// A stamp holds what the pattern and the settings file held, so it may hold bytes that are no
// code page 932 text; each of those shows as U+FFFD.
std::string ConsoleText(std::string_view text) {
  IconvConversion toUtf8("UTF-8", "CP932");
  if (!toUtf8.Usable()) return std::string(text);
  return toUtf8.ConvertAll(text, "\xEF\xBF\xBD");
}

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

}  // namespace koyomaru::stamp
