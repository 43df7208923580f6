#include "formatting/pattern_scan.h"

namespace koyomaru {
namespace {

char AsciiUpper(char byte) { return byte >= 'a' && byte <= 'z' ? byte - ('a' - 'A') : byte; }

bool IsLead(const SystemLocale& system, char byte) {
  return system.IsLeadByte(static_cast<unsigned char>(byte));
}

}  // namespace

std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at + 1;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

bool StartsWithNoCase(std::string_view pattern, std::size_t at, std::string_view upperText) {
  if (pattern.size() - at < upperText.size()) return false;
  for (std::size_t i = 0; i < upperText.size(); ++i) {
    if (AsciiUpper(pattern[at + i]) != upperText[i]) return false;
  }
  return true;
}

bool MarkerAhead(std::string_view pattern, std::size_t from, const SystemLocale& system) {
  bool inQuotes = false;
  std::size_t at = from;
  while (at < pattern.size()) {
    const char byte = pattern[at];
    if (IsLead(system, byte)) {
      at += 2;
      continue;
    }
    if (byte == 'h' || byte == 'H') return false;
    if (byte == '"' || byte == '\'') {
      inQuotes = !inQuotes;
    } else if ((byte == 'a' || byte == 'A') && !inQuotes) {
      return StartsWithNoCase(pattern, at, "AM/PM") || StartsWithNoCase(pattern, at, "A/P") ||
             StartsWithNoCase(pattern, at, "AMPM");
    }
    ++at;
  }
  return false;
}

std::size_t LiteralEnd(std::string_view pattern, std::size_t open, const SystemLocale& system) {
  const char quote = pattern[open];
  std::size_t at = open + 1;
  while (at < pattern.size() && pattern[at] != quote) {
    at += IsLead(system, pattern[at]) && at + 1 < pattern.size() ? 2 : 1;
  }
  return at;
}

}  // namespace koyomaru
