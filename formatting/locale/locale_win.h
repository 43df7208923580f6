#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "formatting/calendar_service.h"
#include "formatting/locale/locale_calendar_service.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// The locale questions answered by the system: GetThreadLocale, GetLocaleInfoA,
// GetSystemMetrics(SM_DBCSENABLED), GetCPInfo(CP_ACP), GetDateFormatA with
// DATE_USE_ALT_CALENDAR, SetThreadLocale. Holds no state of its own.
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

// The era calendar of the thread locale, as GetDateFormatA gives it.
class Win32CalendarService final : public CalendarService {
 public:
  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    return service_.Query(date, picture);
  }

 private:
  Win32LocaleSource source_;
  LocaleCalendarService service_{source_};
};

}  // namespace koyomaru
