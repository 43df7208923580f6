#pragma once

#include <span>
#include <string_view>

#include "formatting/locale/locale_source.h"

namespace koyomaru {

// The locale questions answered by the system: GetThreadLocale, GetLocaleInfoW, GetCPInfo(932),
// GetDateFormatW with DATE_USE_ALT_CALENDAR, SetThreadLocale; text answers converted to code
// page 932. Holds no state of its own.
class Win32LocaleSource final : public LocaleSource {
 public:
  LocaleId ThreadLocale() override;
  int LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) override;
  bool DoubleByteEnabled() override;
  bool AnsiLeadBytes(LeadByteField& field) override;
  int AltCalendarDate(LocaleId locale, const CivilDate& date, std::string_view picture,
                      std::span<char> buffer) override;
  void SetThreadLocale(LocaleId locale) override;
};

}  // namespace koyomaru
