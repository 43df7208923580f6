#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/calendar_service.h"
#include "formatting/locale/icu_locale_data.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// Answers the locale questions for a named locale ("ja_JP", "en_US") from ICU, in code page 932
// with its lead bytes (double-byte support always on). Everything is gathered once, when the
// locale is chosen; the queries and the era calendar then answer from memory. Only the thread
// locale and the user's default are known: a query for any other locale fails.
class IcuLocaleSource final : public LocaleSource {
 public:
  // The user's default locale, which is also the thread's at the start.
  explicit IcuLocaleSource(std::string_view localeName);

  // The user chose other regional settings: SetThreadLocale(kLocaleUserDefault) now picks them.
  void SetUserDefaultLocale(std::string_view localeName);

  LocaleId ThreadLocale() override;
  int LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) override;
  bool DoubleByteEnabled() override;
  bool AnsiLeadBytes(LeadByteField& field) override;
  int AltCalendarDate(LocaleId locale, const CivilDate& date, std::string_view picture,
                      std::span<char> buffer) override;
  void SetThreadLocale(LocaleId locale) override;

 private:
  const IcuLocaleData* DataFor(LocaleId locale) const;

  std::shared_ptr<const IcuLocaleData> userDefault_;
  std::shared_ptr<const IcuLocaleData> thread_;
};

// A named locale and the era calendar that asks it, for a program that loads one locale:
// LoadLocale(calendar.Source(), ...) fills the format settings, and the service renders eras.
class IcuCalendarService final : public CalendarService {
 public:
  explicit IcuCalendarService(std::string_view localeName) : source_(localeName) {}

  IcuLocaleSource& Source() { return source_; }

  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    return service_.Query(date, picture);
  }

 private:
  IcuLocaleSource source_;
  LocaleCalendarService service_{source_};
};

}  // namespace koyomaru
