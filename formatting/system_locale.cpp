/*
 * Builds the lead-byte table that SystemLocale::IsLeadByte looks up.
 */
#include "formatting/system_locale.h"

namespace koyomaru {

std::bitset<256> Cp932LeadBytes() {
  std::bitset<256> lead;
  for (int byte = 0x81; byte <= 0x9F; ++byte) lead.set(byte);
  // The gap, 0xA0 to 0xDF, stays clear: half-width katakana are single bytes.
  for (int byte = 0xE0; byte <= 0xFC; ++byte) lead.set(byte);
  return lead;
}

}  // namespace koyomaru
