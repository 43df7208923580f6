/*
 * Fills a StampLocale from the Win32 locale source and calendar service, which take no locale
 * name, so any non-empty name gives null.
 */
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_win.h"
#include "tools/stamp/stamp_locale.h"

namespace koyomaru::stamp {

std::unique_ptr<StampLocale> LoadPlatformStampLocale(std::string_view name) {
  if (!name.empty()) return nullptr;
  auto locale = std::make_unique<StampLocale>();
  Win32LocaleSource source;
  LoadLocale(source, locale->settings, locale->system);
  locale->calendar = std::make_unique<Win32CalendarService>();
  return locale;
}

}  // namespace koyomaru::stamp
