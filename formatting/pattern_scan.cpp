/*
 * Scans pattern bytes ahead of the walk, for the am/pm marker that makes an hour 12-hour and for a
 * literal's closing quote, taking double-byte characters whole so that their second byte never
 * matches.
 */
#include "formatting/pattern_scan.h"

namespace koyomaru {
namespace {

bool IsLead(const SystemLocale& system, char byte) {
  return system.IsLeadByte(static_cast<unsigned char>(byte));
}

}  // namespace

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
      const Marker marker = MarkerAt(pattern, at);
      // The first unquoted "a" settles it: after the hour in "h aaa AM/PM", the day name gives
      // false before the marker is reached.
      return marker == Marker::kAmPmSlash || marker == Marker::kAP || marker == Marker::kAmPm;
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
