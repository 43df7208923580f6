#include <cstdlib>

#include "settings/file_bytes.h"
#include "settings/iconv_conversion.h"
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

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

std::string ProfilePathOf(std::string_view file) { return std::string(file); }

std::optional<Problem> SettingsFileProblem(const std::string& path) {
  switch (ReadFileBytes(path).state) {
    case FileBytes::State::kRead:
      return std::nullopt;
    case FileBytes::State::kMissing:
      return Problem::kIniMissing;
    case FileBytes::State::kUnreadable:
      break;
  }
  return Problem::kIniUnreadable;
}

MessageLanguage SystemMessageLanguage() {
  return LanguageOfLocaleName(
      MessageLocaleName(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

// A terminal outlives the commands started in it.
bool ConsoleClosesOnExit() { return false; }

void WaitForKey() {}

}  // namespace koyomaru::stamp
