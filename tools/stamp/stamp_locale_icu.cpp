/*
 * Builds a StampLocale from ICU data, taking the environment's locale for an empty name and
 * returning null when ICU has no data.
 */
#include "formatting/locale/icu_locale_data.h"
#include "formatting/locale/icu_locale_source.h"
#include "formatting/locale/locale_load.h"
#include "formatting/locale/locale_name.h"
#include "tools/stamp/stamp_locale.h"

namespace koyomaru::stamp {

std::unique_ptr<StampLocale> LoadPlatformStampLocale(std::string_view name) {
  const std::string icuName = name.empty() ? LocaleNameFromEnvironment() : IcuLocaleName(name);
  if (!IcuHasLocaleData(icuName)) return nullptr;
  auto locale = std::make_unique<StampLocale>();
  auto calendar = std::make_unique<IcuCalendarService>(icuName);
  // Must come before the move below, which leaves calendar null.
  LoadLocale(calendar->Source(), locale->settings, locale->system);
  locale->calendar = std::move(calendar);
  return locale;
}

}  // namespace koyomaru::stamp
