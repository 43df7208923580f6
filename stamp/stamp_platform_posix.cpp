#include <cstdlib>
#include <utility>

#include "base/cp932_text.h"
#include "settings/ini_profile_store.h"
#include "stamp/stamp_platform.h"

namespace koyomaru::stamp {

std::vector<std::string> CommandLineUtf8(int argc, char** argv) {
  return std::vector<std::string>(argv, argv + argc);
}

// A stamp holds what the pattern and the settings file held, so it may hold bytes that are no
// code page 932 text; each of those shows as U+FFFD.
std::string ConsoleText(std::string_view text) { return Utf8FromUtf16(Utf16FromCp932(text)); }

std::string ConsoleTextOfUtf8(std::string_view text) { return std::string(text); }

bool WriteText(std::FILE* stream, std::string_view text) {
  return std::fwrite(text.data(), 1, text.size(), stream) == text.size();
}

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

MessageLanguage SystemMessageLanguage() {
  return LanguageOfLocaleName(
      MessageLocaleName(std::getenv("LC_ALL"), std::getenv("LC_MESSAGES"), std::getenv("LANG")));
}

// A terminal outlives the commands started in it.
bool ConsoleClosesOnExit() { return false; }

void WaitForKey() {}

}  // namespace koyomaru::stamp
