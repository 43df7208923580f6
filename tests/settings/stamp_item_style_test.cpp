/*
 * Checks that an item's text and flags, together with the fiscal year's first month, become the
 * style used for rendering.
 */
#include "settings/stamp_item_style.h"

#include <gtest/gtest.h>

namespace koyomaru {
namespace {

TEST(StyleOf, AnItemsKeysAndTheFiscalYearStart) {
  struct Case {
    const char* name;
    StampItem item;
    int fiscalYearStart;
    StampStyle want;
  };
  // Cases that expect an empty style pass 4 as the start, which therefore has to be StampStyle's
  // own default. Digits text is matched without regard to case or surrounding spaces, and unknown
  // text falls back to ASCII.
  const Case cases[] = {
      {"no option is the plain stamp", {"yyyy"}, 4, {}},
      {"each digit style", {"yyyy", "", "full"}, 4, {DigitStyle::kFullWidth}},
      {"kanji", {"yyyy", "", "kanji"}, 4, {DigitStyle::kKanji}},
      {"daiji, as the file may spell it", {"yyyy", "", " DAIJI "}, 4, {DigitStyle::kDaiji}},
      {"an unknown Digits renders ASCII", {"yyyy", "", "roman"}, 4, {}},
      {"元年", {"ge", "", "", true}, 4, {DigitStyle::kAscii, true}},
      {"年度 from October",
       {"yyyy", "", "kanji", false, true},
       10,
       {DigitStyle::kKanji, false, true, 10}},
      {"the start is passed even when the year is not fiscal", {"yyyy"}, 1, {.fiscalYearStart = 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(StyleOf(c.item, c.fiscalYearStart), c.want);
  }
}

}  // namespace
}  // namespace koyomaru
