#include "platform/error_text.h"

namespace koyomaru {

namespace {

// Lead bytes of code page 932.
bool IsCp932LeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// The last character of the text, walking from the front so that a trail byte that looks like
// a single-byte character is never taken on its own.
std::string_view LastCharacter(std::string_view text) {
  std::size_t start = 0;
  std::size_t i = 0;
  while (i < text.size()) {
    start = i;
    i += (IsCp932LeadByte(static_cast<unsigned char>(text[i])) && i + 1 < text.size()) ? 2 : 1;
  }
  return text.substr(start);
}

}  // namespace

std::string ErrorBoxText(std::string_view message) {
  std::string text(message);
  const std::string_view last = LastCharacter(message);
  if (!last.empty()) {
    // Byte-wise comparison of unsigned bytes against ".".
    const auto first = static_cast<unsigned char>(last[0]);
    if (first > '.' || (first == '.' && last.size() > 1)) text += '.';
  }
  return text;
}

std::string LastChanceText(std::string_view className, std::string_view message) {
  std::string text = "例外 ";
  text += className;
  text += "\r\n";
  text += ErrorBoxText(message);
  return text;
}

}  // namespace koyomaru
