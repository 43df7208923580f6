/*
 * Loads the Windows system locale, the one choice here, so a name that is not empty gives null.
 * The source is created first because both the settings and the calendar draw on it.
 */
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_win.h"
#include "stamp/stamp_locale.h"

namespace koyomaru::stamp {

std::unique_ptr<StampLocale> LoadPlatformStampLocale(std::string_view name) {
  if (!name.empty()) return nullptr;
  auto locale = std::make_unique<StampLocale>();
  locale->source = std::make_unique<Win32LocaleSource>();
  LoadLocale(*locale->source, locale->settings, locale->system);
  locale->calendar = std::make_unique<LocaleCalendarService>(*locale->source);
  return locale;
}

}  // namespace koyomaru::stamp
