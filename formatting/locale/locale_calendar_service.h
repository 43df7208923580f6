#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/calendar_service.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// Answers the era tokens by asking the source's alternative calendar, in whatever locale the
// thread has at the time of each call, so that a changed locale shows in the next stamp. The
// answers for a day depend on nothing else, so that locale is their key.
class LocaleCalendarService final : public CalendarService {
 public:
  explicit LocaleCalendarService(LocaleSource& source) : source_(source) {}

  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override;
  std::optional<std::uint64_t> AnswersKey() override { return source_.ThreadLocale(); }

 private:
  LocaleSource& source_;
};

}  // namespace koyomaru
