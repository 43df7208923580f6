#pragma once

#include <optional>

#include "formatting/locale/era_table.h"

namespace koyomaru {

// The imperial eras of ICU's Japanese calendar from Meiji on (明治 1868-09-08, 大正, 昭和, 平成,
// 令和 2019-05-01), the eras that Windows' own Japanese calendar knows. Earlier eras are left
// out, so a date before Meiji has no era. Empty when ICU cannot build the calendar.
std::optional<EraTable> LoadJapaneseEras();

}  // namespace koyomaru
