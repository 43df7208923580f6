/*
 * Checks how a comma list of closed days is read and expanded. An item is a yearly day, a yearly
 * range or a single date, with an optional name, and DaysOf lists the days that fall in one year.
 * Unreadable items are gathered into one error text while the rest stay usable, so the tests look
 * at both.
 */
#include "days/own_closed_days.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "calendar/civil_days.h"

namespace koyomaru {
namespace {

// The closed days of the year as "m/d name" texts.
std::vector<std::string> DaysOf(const char* text, int year) {
  const ParsedOwnClosedDays parsed = ParseOwnClosedDays(text);
  if (!parsed.error.empty()) return {"parse error: " + parsed.error};
  std::vector<std::string> days;
  for (const Holiday& day : parsed.days.DaysOf(year)) {
    EXPECT_TRUE(day.own);
    const CivilDate date = CivilDateOf(day.day);
    EXPECT_EQ(date.year, year);
    days.push_back(std::to_string(date.month) + "/" + std::to_string(date.day) + " " + day.name);
  }
  return days;
}

using Days = std::vector<std::string>;

TEST(OwnClosedDays, RecurringDaysRangesOverTheYearEndAndSingleDates) {
  // A yearly range over New Year shows up as two pieces of the same year, in date order: the
  // January days belong to the range begun in the year before.
  EXPECT_EQ(DaysOf("12/29-1/3", 2026), (Days{"1/1 休業日", "1/2 休業日", "1/3 休業日",
                                             "12/29 休業日", "12/30 休業日", "12/31 休業日"}));
  // 2026-08-14 already lies in the range, so it is not listed twice and keeps the name of the
  // earlier item.
  EXPECT_EQ(DaysOf(" 8/13-8/15 夏季休暇 , 2026-08-14, 2027/8/16 棚卸", 2026),
            (Days{"8/13 夏季休暇", "8/14 夏季休暇", "8/15 夏季休暇"}));
  EXPECT_EQ(DaysOf("8/13-8/15 夏季休暇,2027/8/16 棚卸", 2027),
            (Days{"8/13 夏季休暇", "8/14 夏季休暇", "8/15 夏季休暇", "8/16 棚卸"}));
  // In a common year 2/29 is left out, not moved to a neighbouring day.
  EXPECT_EQ(DaysOf("2/29", 2025), Days{});
  EXPECT_EQ(DaysOf("2/29", 2024), Days{"2/29 休業日"});
  EXPECT_EQ(DaysOf("2/28-3/1", 2024), (Days{"2/28 休業日", "2/29 休業日", "3/1 休業日"}));
  EXPECT_EQ(DaysOf("1/31-1/31,1/31 月末", 2026), Days{"1/31 休業日"});
  EXPECT_EQ(DaysOf("", 2026), Days{});
  EXPECT_EQ(DaysOf(" , ,", 2026), Days{});
}

TEST(OwnClosedDays, NamesAnUnreadableItemAndKeepsTheOthers) {
  const char* kHint = "」が読めません（12/29-1/3、8/13、2026-08-14 のように書きます）";
  for (const char* item : {"13/1", "2/30", "12/29-", "12/29-1/32", "2026-02-29", "12/29~1/3",
                           "8/13夏休み", "26-08-14", "0/1", "8/13-8/15-8/20", "12345/1/1"}) {
    SCOPED_TRACE(item);
    const ParsedOwnClosedDays parsed = ParseOwnClosedDays(std::string("1/4,") + item + ",1/5");
    EXPECT_EQ(parsed.error, std::string("休業日の「") + item + kHint);
    std::vector<std::int64_t> kept;
    // The good items stand on either side of the bad one, so parsing must resume after it.
    for (const Holiday& day : parsed.days.DaysOf(2027)) kept.push_back(day.day);
    EXPECT_EQ(kept, (std::vector<std::int64_t>{DayNumberOf(CivilDate{2027, 1, 4}),
                                               DayNumberOf(CivilDate{2027, 1, 5})}));
  }
  const ParsedOwnClosedDays two = ParseOwnClosedDays("12/29-1/3, 13/40, 8/13 お盆, 2/30");
  EXPECT_EQ(two.error, std::string("休業日の「13/40」、「2/30") + kHint);
  EXPECT_EQ(two.days.DaysOf(2026).size(), 7u);  // 1/1-1/3, 8/13, 12/29-12/31
}

}  // namespace
}  // namespace koyomaru
