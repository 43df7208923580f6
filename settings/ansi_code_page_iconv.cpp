#include <cstddef>
#include <string>
#include <string_view>

#include "settings/ansi_code_page.h"
#include "settings/iconv_conversion.h"

namespace koyomaru {
namespace {

std::size_t Utf8Length(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  return lead >= 0xC0 ? 2 : 1;
}

}  // namespace

std::string AnsiFromUtf8(std::string_view utf8) {
  IconvConversion toAnsi("CP932", "UTF-8");
  IconvConversion back("UTF-8", "CP932");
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
  return IconvConversion("UTF-8", "CP932").ConvertAll(ansi, "\xEF\xBF\xBD");
}

}  // namespace koyomaru
