#include "formatting/locale/locale_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

namespace koyomaru {

LocaleId Win32LocaleSource::ThreadLocale() { return GetThreadLocale(); }

int Win32LocaleSource::LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) {
  return GetLocaleInfoA(locale, type, buffer.data(), static_cast<int>(buffer.size()));
}

bool Win32LocaleSource::DoubleByteEnabled() { return GetSystemMetrics(SM_DBCSENABLED) != 0; }

bool Win32LocaleSource::AnsiLeadBytes(LeadByteField& field) {
  CPINFO info{};
  if (!GetCPInfo(CP_ACP, &info)) return false;
  static_assert(sizeof(info.LeadByte) == sizeof(field));
  std::copy(std::begin(info.LeadByte), std::end(info.LeadByte), field.begin());
  return true;
}

int Win32LocaleSource::AltCalendarDate(LocaleId locale, const CivilDate& date,
                                       std::string_view picture, std::span<char> buffer) {
  SYSTEMTIME time{};
  time.wYear = static_cast<WORD>(date.year);
  time.wMonth = static_cast<WORD>(date.month);
  time.wDay = static_cast<WORD>(date.day);
  const std::string format(picture);
  return GetDateFormatA(locale, DATE_USE_ALT_CALENDAR, &time, format.c_str(), buffer.data(),
                        static_cast<int>(buffer.size()));
}

void Win32LocaleSource::SetThreadLocale(LocaleId locale) { ::SetThreadLocale(locale); }

}  // namespace koyomaru
