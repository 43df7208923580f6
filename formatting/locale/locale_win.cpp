#include "formatting/locale/locale_win.h"

#include <windows.h>

#include <algorithm>
#include <string>

#include "base/wide_text_win.h"

namespace koyomaru {

namespace {

// The program's text is code page 932 whatever the system's own code page, so answers are
// asked for in UTF-16 and converted to it: an English or UTF-8 system would answer the A
// functions with "?" for every Japanese name.
int Cp932Answer(int units, const wchar_t* wide, std::span<char> buffer) {
  if (units <= 0) return 0;
  const std::wstring_view answer(wide, static_cast<std::size_t>(units - 1));  // without its NUL
  return CopyAnswer(Cp932FromWide(answer).bytes, buffer);
}

}  // namespace

LocaleId Win32LocaleSource::ThreadLocale() { return GetThreadLocale(); }

int Win32LocaleSource::LocaleInfo(LocaleId locale, LocaleInfoType type, std::span<char> buffer) {
  wchar_t wide[kTextQueryRoom] = {};
  return Cp932Answer(GetLocaleInfoW(locale, type, wide, kTextQueryRoom), wide, buffer);
}

// The program's text always has double-byte characters, whether or not the system does.
bool Win32LocaleSource::DoubleByteEnabled() { return true; }

bool Win32LocaleSource::AnsiLeadBytes(LeadByteField& field) {
  CPINFO info{};
  if (!GetCPInfo(932, &info)) return false;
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
  const std::wstring format = WideFromCp932(picture);
  wchar_t wide[kCalendarQueryRoom] = {};
  return Cp932Answer(GetDateFormatW(locale, DATE_USE_ALT_CALENDAR, &time, format.c_str(), wide,
                                    kCalendarQueryRoom),
                     wide, buffer);
}

void Win32LocaleSource::SetThreadLocale(LocaleId locale) { ::SetThreadLocale(locale); }

}  // namespace koyomaru
