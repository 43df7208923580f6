/*
 * Combines one item's own options with the caller's fiscal-year start month, passed on unchanged.
 */
#include "settings/stamp_item_style.h"

namespace koyomaru {

StampStyle StyleOf(const StampItem& item, int fiscalYearStart) {
  return StampStyle{DigitStyleNamed(item.digits).value_or(DigitStyle::kAscii), item.gannen,
                    item.fiscalYear, fiscalYearStart};
}

}  // namespace koyomaru
