#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

#include "settings/ansi_code_page.h"

namespace koyomaru {
namespace {

class Conversion {
 public:
  Conversion(const char* to, const char* from) : descriptor_(::iconv_open(to, from)) {}
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;
  ~Conversion() {
    if (Usable()) ::iconv_close(descriptor_);
  }

  bool Usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

  // Appends what it can convert and returns how many bytes of `text` it took: all of them,
  // or those before the first that has no form on the other side.
  std::size_t Convert(std::string_view text, std::string& out) {
    ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(text.data());
    std::size_t inLeft = text.size();
    while (inLeft > 0) {
      char chunk[256];
      char* next = chunk;
      std::size_t room = sizeof chunk;
      const std::size_t result = ::iconv(descriptor_, &in, &inLeft, &next, &room);
      out.append(chunk, static_cast<std::size_t>(next - chunk));
      if (result == static_cast<std::size_t>(-1) && room == sizeof chunk) break;
    }
    return text.size() - inLeft;
  }

 private:
  iconv_t descriptor_;
};

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string AnsiFromUtf8(std::string_view utf8) {
  Conversion toAnsi("CP932", "UTF-8");
  Conversion back("UTF-8", "CP932");
  std::string out;
  while (!utf8.empty()) {
    const auto lead = static_cast<unsigned char>(utf8.front());
    if (lead < 0x80) {
      out += utf8.front();
      utf8.remove_prefix(1);
      continue;
    }
    const std::string_view character = utf8.substr(0, Utf8Length(lead));
    utf8.remove_prefix(character.size());
    // Only a character that comes back as itself counts as converted: iconv also maps some
    // characters that the code page lacks (U+301C, U+2212) onto others that it has.
    std::string ansi;
    std::string again;
    if (toAnsi.Usable() && back.Usable() && toAnsi.Convert(character, ansi) == character.size() &&
        back.Convert(ansi, again) == ansi.size() && again == character) {
      out += ansi;
    } else {
      out += character.size() == 4 ? "??" : "?";
    }
  }
  return out;
}

std::string Utf8FromAnsi(std::string_view ansi) {
  Conversion toUtf8("UTF-8", "CP932");
  std::string out;
  while (!ansi.empty()) {
    const std::size_t taken = toUtf8.Usable() ? toUtf8.Convert(ansi, out) : 0;
    ansi.remove_prefix(taken);
    if (!ansi.empty()) {
      out += "\xEF\xBF\xBD";
      ansi.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace koyomaru
