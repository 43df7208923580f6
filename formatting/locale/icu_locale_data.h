#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/locale/era_table.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {

// Everything a locale answers, gathered from ICU once: the text of every locale query it can
// answer (code page 932) and the era table of its alternative calendar, if it has one.
struct IcuLocaleData {
  LocaleId id = 0;
  std::map<LocaleInfoType, std::string> answers;
  std::optional<EraTable> eras;
};

// Month and day names from ICU's date symbols; the short and long date pictures from its short
// and full date patterns; the date separator from the short date pattern; the time separator,
// clock, leading zero and marker place from its short time pattern; calendar type 1 (Gregorian)
// everywhere, with the imperial eras as the alternative calendar of Japanese. A text that code
// page 932 cannot hold is left out, so its query fails.
IcuLocaleData LoadIcuLocaleData(std::string_view localeName);

// Whether ICU has date data for the locale's language, rather than falling back to another
// locale's.
bool IcuHasLocaleData(std::string_view localeName);

}  // namespace koyomaru
