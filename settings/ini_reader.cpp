#include "settings/ini_reader.h"

#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"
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

// Ended at a NUL byte as a C string would be, cut to 1023 bytes.
std::string_view ProfileValueViewAsRead(std::string_view value) {
  value = value.substr(0, value.find('\0'));
  return value.substr(0, kProfileValueLimit);
}

// `bytes` from the start of its first line that may be a section header, one whose first byte
// after blanks is "[": the lines before it need no closer look while no section is open.
// `bytes` starts at the start of a line. A "[" that is the second byte of a double-byte
// character follows its first byte, no blank, so it is never taken for a header's.
std::string_view FromNextHeader(std::string_view bytes) {
  for (std::size_t from = 0;;) {
    const std::size_t bracket = bytes.find('[', from);
    if (bracket == std::string_view::npos) return {};
    std::size_t start = bracket;
    // A CR is a blank to a trim but ends a line here, so the walk back stops at one.
    while (start > 0 && bytes[start - 1] != '\r' && IsBlank(bytes[start - 1])) --start;
    if (start == 0 || bytes[start - 1] == '\n' || bytes[start - 1] == '\r') {
      return bytes.substr(start);
    }
    from = bracket + 1;
  }
}

}  // namespace

std::optional<std::string_view> FindProfileValue(std::string_view fileBytes,
                                                 std::string_view section, std::string_view key) {
  // One line at a time, so that a large file costs no memory beyond its bytes.
  bool inSection = false;
  while (!fileBytes.empty()) {
    if (!inSection) fileBytes = FromNextHeader(fileBytes);
    if (fileBytes.empty()) break;
    const IniLine line = TakeIniLine(fileBytes);
    if (line.kind == IniLine::Kind::kSection) {
      // Only the first section of that name counts: the next header ends the search.
      if (inSection) return std::nullopt;
      inSection = SameIniName(line.name, section);
    } else if (inSection && line.kind == IniLine::Kind::kKey && SameIniName(line.name, key)) {
      return StripQuotes(line.value);
    }
  }
  return std::nullopt;
}

std::string ProfileValueAsRead(std::string_view value) {
  return std::string(ProfileValueViewAsRead(value));
}

std::string_view ReadProfileValueView(std::string_view fileBytes, std::string_view section,
                                      std::string_view key, std::string_view fallback) {
  return ProfileValueViewAsRead(FindProfileValue(fileBytes, section, key).value_or(fallback));
}

std::string ReadProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view fallback) {
  return std::string(ReadProfileValueView(fileBytes, section, key, fallback));
}

}  // namespace koyomaru
