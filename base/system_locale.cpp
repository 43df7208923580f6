/*
 * Finds the file name in a path by whole characters and builds code page 932's lead-byte table.
 */
#include "base/system_locale.h"

namespace koyomaru {

std::size_t FileNameStart(std::string_view path, const SystemLocale& system) {
  std::size_t start = 0;
  // With code page 932's lead bytes, the 0x5C at index 4 of "C:\表" is stepped over as a trail
  // byte, so the result stays 3.
  for (std::size_t at = 0; at < path.size(); at += CharacterWidth(path, at, system)) {
    if (path[at] == '\\' || path[at] == ':' || path[at] == '/') start = at + 1;
  }
  return start;
}

std::bitset<256> Cp932LeadBytes() {
  std::bitset<256> lead;
  for (int byte = 0x81; byte <= 0x9F; ++byte) lead.set(byte);
  for (int byte = 0xE0; byte <= 0xFC; ++byte) lead.set(byte);
  return lead;
}

}  // namespace koyomaru
