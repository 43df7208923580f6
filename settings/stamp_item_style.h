#pragma once

#include "formatting/stamp_style.h"
#include "settings/stamp_item.h"

namespace koyomaru {

// The style an item's stamp is rendered in: its own options, and the month the office's fiscal
// year starts in ([Calendar] FiscalYearStart, 1-12). A Digits value that names no style renders
// ASCII digits, as if the key were missing.
StampStyle StyleOf(const StampItem& item, int fiscalYearStart);

}  // namespace koyomaru
