/*
 * Walks ICU's Japanese calendar from its newest era backwards, turning each era's first day into a
 * Gregorian date and a code page 932 name, until it meets one from before 1868. The list is then
 * reversed, because EraTable searches from the back and needs ascending first days. Both calendars
 * and the name format work in GMT, so they agree on the day an instant belongs to.
 */
#include "formatting/locale/icu_eras.h"

#include <algorithm>
#include <memory>

#include <unicode/calendar.h>
#include <unicode/gregocal.h>
#include <unicode/smpdtfmt.h>
#include <unicode/timezone.h>

#include "formatting/locale/icu_text.h"

namespace koyomaru {
namespace {

constexpr int kFirstModernEraYear = 1868;  // Meiji

}  // namespace

std::optional<EraTable> LoadJapaneseEras() {
  UErrorCode status = U_ZERO_ERROR;
  const icu::Locale locale("ja_JP@calendar=japanese");
  std::unique_ptr<icu::Calendar> japanese(
      icu::Calendar::createInstance(icu::TimeZone::getGMT()->clone(), locale, status));
  icu::GregorianCalendar gregorian(icu::TimeZone::getGMT()->clone(), status);
  icu::SimpleDateFormat eraName(u"GGGG", locale, status);
  if (U_FAILURE(status)) return std::nullopt;
  // In a zone west of Greenwich, midnight GMT of an era's first day is still the day before, and
  // the name would be the previous era's.
  eraName.setTimeZone(*icu::TimeZone::getGMT());

  std::vector<Era> eras;
  for (int32_t era = japanese->getMaximum(UCAL_ERA); era >= 0; --era) {
    // The first year of an era starts on the era's first day.
    japanese->clear();
    japanese->set(UCAL_ERA, era);
    japanese->set(UCAL_YEAR, 1);
    const UDate start = japanese->getTime(status);
    gregorian.setTime(start, status);
    // UCAL_MONTH counts from 0, so September comes back as 8 and is stored as 9.
    const CivilDate first{gregorian.get(UCAL_YEAR, status), gregorian.get(UCAL_MONTH, status) + 1,
                          gregorian.get(UCAL_DATE, status)};
    if (U_FAILURE(status) || first.year < kFirstModernEraYear) break;
    icu::UnicodeString name;
    std::optional<std::string> ansiName = ToAnsiText(eraName.format(start, name));
    if (!ansiName) return std::nullopt;
    eras.push_back(Era{first, std::move(*ansiName)});
  }
  if (eras.empty()) return std::nullopt;
  std::reverse(eras.begin(), eras.end());
  return EraTable(std::move(eras));
}

}  // namespace koyomaru
