#include "formatting/locale/locale_queries.h"

#include <array>
#include <charconv>
#include <cstring>

namespace koyomaru {

std::optional<std::string> LocaleQueries::Text(LocaleInfoType type) const {
  std::array<char, kTextQueryRoom> buffer{};
  const int written = source_.LocaleInfo(locale_, type, buffer);
  if (written <= 0) return std::nullopt;
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

std::optional<char> LocaleQueries::Char(LocaleInfoType type) const {
  std::array<char, kCharQueryRoom> buffer{};
  if (source_.LocaleInfo(locale_, type, buffer) <= 0) return std::nullopt;
  // An empty answer would make the separator a NUL byte, which cuts every stamp that uses it
  // short in the menu and on the clipboard; the default separator is the sound reading.
  if (buffer[0] == '\0') return std::nullopt;
  return buffer[0];
}

int LocaleQueries::Number(LocaleInfoType type, int fallback) const {
  const std::optional<std::string> text = Text(type);
  if (!text) return fallback;
  const char* first = text->data();
  const char* last = first + text->size();
  int value = 0;
  const auto [end, error] = std::from_chars(first, last, value);
  if (error != std::errc() || end != last || first == last) return fallback;
  return value;
}

}  // namespace koyomaru
