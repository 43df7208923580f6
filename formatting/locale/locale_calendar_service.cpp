#include "formatting/locale/locale_calendar_service.h"

#include <array>
#include <cstring>

namespace koyomaru {

std::optional<std::string> LocaleCalendarService::Query(const CivilDate& date,
                                                        std::string_view picture) {
  // Left unfilled: this runs for every era token, and a successful answer ends with its NUL.
  std::array<char, kCalendarQueryRoom> buffer;
  if (source_.AltCalendarDate(source_.ThreadLocale(), date, picture, buffer) == 0) {
    return std::nullopt;
  }
  return std::string(buffer.data(), strnlen(buffer.data(), buffer.size()));
}

}  // namespace koyomaru
