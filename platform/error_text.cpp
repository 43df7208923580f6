#include "platform/error_text.h"

namespace koyomaru {

namespace {

// The last character of the text, walking from the front so that a trail byte that looks like
// a single-byte character is never taken on its own.
std::string_view LastCharacter(std::string_view text, const SystemLocale& system) {
  std::size_t start = 0;
  for (std::size_t at = 0; at < text.size(); at += CharacterWidth(text, at, system)) start = at;
  return text.substr(start);
}

}  // namespace

std::string ErrorBoxText(std::string_view message, const SystemLocale& system) {
  std::string text(message);
  const std::string_view last = LastCharacter(message, system);
  if (!last.empty()) {
    // Byte-wise comparison of unsigned bytes against ".".
    const auto first = static_cast<unsigned char>(last[0]);
    if (first > '.' || (first == '.' && last.size() > 1)) text += '.';
  }
  return text;
}

std::string LastChanceText(std::string_view className, std::string_view message,
                           const SystemLocale& system) {
  std::string text = "例外 ";
  text += className;
  text += "\r\n";
  text += ErrorBoxText(message, system);
  return text;
}

}  // namespace koyomaru
