#include <iconv.h>

#include <cerrno>

#include "settings/ini_profile_store.h"
#include "tools/stamp/stamp_platform.h"

namespace koyomaru::stamp {
namespace {

class Converter {
 public:
  Converter(const char* to, const char* from) : descriptor_(iconv_open(to, from)) {}
  ~Converter() {
    if (Usable()) iconv_close(descriptor_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Converts as much as it can; stops at the first byte that has no form in the target and
  // returns how many input bytes it took.
  std::size_t Convert(std::string_view text, std::string& out) {
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
      char chunk[256];
      char* next = chunk;
      std::size_t room = sizeof chunk;
      const std::size_t result = iconv(descriptor_, &in, &inLeft, &next, &room);
      out.append(chunk, static_cast<std::size_t>(next - chunk));
      if (result == static_cast<std::size_t>(-1) && errno != E2BIG) break;
    }
    return text.size() - inLeft;
  }

 private:
  iconv_t descriptor_;
};

}  // namespace

std::optional<std::string> ArgumentText(std::string_view argument) {
  Converter toCp932("CP932", "UTF-8");
  std::string out;
  if (!toCp932.Usable() || toCp932.Convert(argument, out) != argument.size()) return std::nullopt;
  return out;
}

// A stamp holds what the pattern and the settings file held, so it may hold bytes that are no
// code page 932 text; each of those shows as U+FFFD.
std::string ConsoleText(std::string_view text) {
  Converter toUtf8("UTF-8", "CP932");
  if (!toUtf8.Usable()) return std::string(text);
  std::string out;
  while (!text.empty()) {
    text.remove_prefix(toUtf8.Convert(text, out));
    if (!text.empty()) {
      out += "\xEF\xBF\xBD";
      text.remove_prefix(1);
    }
  }
  return out;
}

std::unique_ptr<ProfileStore> PlatformProfileStore() { return std::make_unique<IniProfileStore>(); }

std::string ProfilePathOf(std::string_view file) { return std::string(file); }

}  // namespace koyomaru::stamp
