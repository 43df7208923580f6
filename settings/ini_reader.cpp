#include "settings/ini_reader.h"

#include <string>
#include <string_view>

#include "settings/ini_lines.h"
#include "settings/profile_store.h"

namespace koyomaru {
namespace {

// Windows drops a pair of single or double quotation marks enclosing the whole value.
std::string_view StripQuotes(std::string_view value) {
  if (value.size() >= 2 && value.front() == value.back() &&
      (value.front() == '"' || value.front() == '\'')) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

std::string_view FindValue(std::string_view fileBytes, std::string_view section,
                           std::string_view key, std::string_view fallback) {
  const auto lines = SplitIniLines(fileBytes);
  const auto span = FindIniSection(lines, section);
  if (!span) return fallback;
  const auto index = FindIniKey(lines, *span, key);
  if (!index) return fallback;
  return StripQuotes(lines[*index].value);
}

}  // namespace

std::string ReadProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view fallback) {
  std::string_view value = FindValue(fileBytes, section, key, fallback);
  value = value.substr(0, value.find('\0'));
  return std::string(value.substr(0, kProfileValueLimit));
}

}  // namespace koyomaru
