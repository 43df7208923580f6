/*
 * Sends each name but "none" to the platform's loader, the empty one included; "none" gets
 * defaults with code page 932 lead bytes.
 */
#include "stamp/stamp_locale.h"

namespace koyomaru::stamp {

std::unique_ptr<StampLocale> LoadStampLocale(std::string_view name) {
  if (name != "none") return LoadPlatformStampLocale(name);
  auto locale = std::make_unique<StampLocale>();
  locale->system.leadBytes = Cp932LeadBytes();
  locale->system.doubleByte = true;
  return locale;
}

}  // namespace koyomaru::stamp
