#include "dialogs/version_line.h"

#include <algorithm>
#include <cstdio>

#include "base/errors.h"

namespace koyomaru {

namespace {

// A comma list parts its items at every control code and the space: a wider set than the blanks
// trimmed around a settings file's values, so it is a rule of its own.
bool IsListBlank(char c) {
  const auto code = static_cast<unsigned char>(c);
  return code >= 1 && code <= 32;
}

// Reads a quoted part from the opening quote; stops after the closing quote or at the end.
std::string QuotedPart(std::string_view text, std::size_t& pos) {
  std::string part;
  ++pos;
  while (pos < text.size()) {
    if (text[pos] == '"') {
      if (pos + 1 < text.size() && text[pos + 1] == '"') {
        part += '"';
        pos += 2;
        continue;
      }
      ++pos;
      break;
    }
    part += text[pos++];
  }
  return part;
}

}  // namespace

std::vector<std::string> SplitCommaText(std::string_view text) {
  // A NUL ends the text, as it does in the zero-terminated value the version block hands out.
  text = text.substr(0, text.find('\0'));
  std::vector<std::string> parts;
  std::size_t pos = 0;
  const auto skipBlanks = [&] {
    while (pos < text.size() && IsListBlank(text[pos])) ++pos;
  };
  skipBlanks();
  while (pos < text.size()) {
    if (text[pos] == '"') {
      parts.push_back(QuotedPart(text, pos));
    } else {
      const std::size_t start = pos;
      while (pos < text.size() && !IsListBlank(text[pos]) && text[pos] != ',') ++pos;
      parts.emplace_back(text.substr(start, pos - start));
    }
    skipBlanks();
    if (pos < text.size() && text[pos] == ',') {
      ++pos;
      skipBlanks();
    }
  }
  return parts;
}

const std::string& PartAt(const std::vector<std::string>& parts, int index) {
  if (index < 0 || index >= static_cast<int>(parts.size())) {
    char message[80];
    std::snprintf(message, sizeof message, "ﾘｽﾄのｲﾝﾃﾞｯｸｽが範囲を超えています (%d)", index);
    throw EStringListError(message);
  }
  return parts[static_cast<std::size_t>(index)];
}

VersionParts FileVersionParts(std::string_view fileVersion) {
  std::string commas(fileVersion);
  std::replace(commas.begin(), commas.end(), '.', ',');
  const std::vector<std::string> parts = SplitCommaText(commas);
  return {PartAt(parts, 0), PartAt(parts, 1), PartAt(parts, 2), PartAt(parts, 3)};
}

std::string VersionLine(const VersionParts& parts, std::string_view productVersion) {
  return "Ver." + parts[0] + "." + parts[1] + "." + parts[2] + " [build : " + parts[3] + "] (" +
         std::string(productVersion) + ")";
}

}  // namespace koyomaru
