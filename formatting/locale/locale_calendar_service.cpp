#include "formatting/locale/locale_calendar_service.h"

#include <algorithm>
#include <array>

namespace koyomaru {

std::optional<std::string> LocaleCalendarService::Query(const CivilDate& date,
                                                        std::string_view picture) {
  // Left unfilled: this runs for every era token, and a successful answer ends with its NUL.
  std::array<char, kCalendarQueryRoom> buffer;
  if (source_.AltCalendarDate(source_.ThreadLocale(), date, picture, buffer) == 0) {
    return std::nullopt;
  }
  return std::string(buffer.begin(), std::find(buffer.begin(), buffer.end(), '\0'));
}

}  // namespace koyomaru
