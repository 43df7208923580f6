/*
 * Loads a locale through ICU: the name is settled first, then a source built for it fills the
 * settings and serves the calendar.
 */
#include "formatting/locale/icu_locale_data.h"
#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_name.h"
#include "stamp/stamp_locale.h"

namespace koyomaru::stamp {

std::unique_ptr<StampLocale> LoadPlatformStampLocale(std::string_view name) {
  const std::string icuName = name.empty() ? LocaleNameFromEnvironment() : IcuLocaleName(name);
  // Checked before anything is built, so an unknown name ends as null.
  if (!IcuHasLocaleData(icuName)) return nullptr;
  auto locale = std::make_unique<StampLocale>();
  locale->source = std::make_unique<IcuLocaleSource>(icuName);
  LoadLocale(*locale->source, locale->settings, locale->system);
  // The source must already be in place, since the calendar refers to it.
  locale->calendar = std::make_unique<LocaleCalendarService>(*locale->source);
  return locale;
}

}  // namespace koyomaru::stamp
