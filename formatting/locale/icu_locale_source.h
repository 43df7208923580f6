#pragma once

#include <string_view>

#include "formatting/locale/icu_locale_data.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// Answers the locale questions for a named locale ("ja_JP", "en_US") from ICU, in code page 932
// with its lead bytes (double-byte support always on). Everything is gathered once, when the
// locale is chosen; the queries and the era calendar then answer from memory. The locale is
// both the user's default and the thread's: a query for any other locale fails.
class IcuLocaleSource final : public LocaleSource {
 public:
  explicit IcuLocaleSource(std::string_view localeName);

  LocaleId ThreadLocale() override;
  int LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) override;
  bool DoubleByteEnabled() override;
  bool AnsiLeadBytes(LeadByteField& field) override;
  int AltCalendarDate(LocaleId locale, const CivilDate& date, std::string_view picture,
                      std::span<char> buffer) override;
  void SetThreadLocale(LocaleId locale) override;

 private:
  const IcuLocaleData* DataFor(LocaleId locale) const;

  IcuLocaleData data_;
};

}  // namespace koyomaru
