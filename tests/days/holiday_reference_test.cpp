// Every day of 1970-2050 against the public holidays of Debian's python3-holidays, written by
// holiday_reference.py when the test runs. Where that package is wrong, the law is what the
// calendar follows, and each such day is listed here with the reason.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>

#include "calendar/civil_days.h"
#include "days/holiday_calendar.h"

namespace koyomaru {
namespace {

constexpr int kFirstYear = 1970;
constexpr int kLastYear = 2050;

struct ReferenceMistake {
  CivilDate date;
  bool listedByReference;
  const char* why;
};

// python3-holidays 0.10.1 (Debian 12) lists substitute holidays from a table of its own, which
// misses some, and lacks the days made by laws of their own and the Olympic moves of 2021 that
// came after its release.
constexpr ReferenceMistake kReferenceMistakes[] = {
    {{1974, 5, 6}, false, "振替休日 for こどもの日 on Sunday 1974-05-05"},
    {{1989, 2, 24}, false, "昭和天皇の大喪の礼, a holiday by the law of 1989"},
    {{1990, 11, 12}, false, "即位礼正殿の儀, a holiday by the law of 1990"},
    {{1993, 6, 9}, false, "皇太子徳仁親王の結婚の儀, a holiday by the law of 1993"},
    {{2021, 7, 19}, true, "海の日 moved to 7/22 for the Olympics of 2021"},
    {{2021, 7, 22}, false, "海の日 of 2021"},
    {{2021, 7, 23}, false, "スポーツの日 of 2021, moved from 10/11"},
    {{2021, 8, 8}, false, "山の日 of 2021, moved from 8/11"},
    {{2021, 8, 9}, false, "振替休日 for 山の日 on Sunday 2021-08-08"},
    {{2021, 8, 11}, true, "山の日 moved to 8/8 in 2021"},
    {{2021, 10, 11}, true, "スポーツの日 moved to 7/23 in 2021"},
    {{2025, 2, 24}, false, "振替休日 for 天皇誕生日 on Sunday 2025-02-23"},
    {{2031, 2, 24}, false, "振替休日 for 天皇誕生日 on Sunday 2031-02-23"},
    {{2042, 2, 24}, false, "振替休日 for 天皇誕生日 on Sunday 2042-02-23"},
    {{2048, 2, 24}, false, "振替休日 for 天皇誕生日 on Sunday 2048-02-23"},
};

std::set<std::int64_t> ReadReference() {
  const char* path = std::getenv("KOYOMARU_HOLIDAY_REFERENCE");
  std::set<std::int64_t> days;
  if (path == nullptr) {
    ADD_FAILURE() << "KOYOMARU_HOLIDAY_REFERENCE names no file: run this test through ctest";
    return days;
  }
  std::ifstream in(path);
  EXPECT_TRUE(in) << "cannot read " << path;
  std::string line;
  while (std::getline(in, line)) {
    CivilDate date;
    if (std::sscanf(line.c_str(), "%d-%d-%d", &date.year, &date.month, &date.day) == 3) {
      days.insert(DayNumberOf(date));
    }
  }
  return days;
}

TEST(HolidayReference, EveryDayOf1970To2050IsAPublicHolidayExactlyWhenTheReferenceSays) {
  std::set<std::int64_t> reference = ReadReference();
  ASSERT_GT(reference.size(), 1000u);
  for (const ReferenceMistake& mistake : kReferenceMistakes) {
    const std::int64_t day = DayNumberOf(mistake.date);
    ASSERT_EQ(reference.count(day) == 1, mistake.listedByReference)
        << mistake.why << ": the reference has been corrected, drop the exception";
    if (mistake.listedByReference) {
      reference.erase(day);
    } else {
      reference.insert(day);
    }
  }

  const HolidayCalendar calendar;
  std::set<std::int64_t> computed;
  for (int year = kFirstYear; year <= kLastYear; ++year) {
    for (const Holiday& holiday : calendar.HolidaysOf(year)) computed.insert(holiday.day);
  }
  const std::int64_t first = DayNumberOf(CivilDate{kFirstYear, 1, 1});
  const std::int64_t last = DayNumberOf(CivilDate{kLastYear, 12, 31});
  int wrong = 0;
  for (std::int64_t day = first; day <= last; ++day) {
    if (computed.count(day) == reference.count(day)) continue;
    const CivilDate date = CivilDateOf(day);
    ADD_FAILURE() << date.year << '-' << date.month << '-' << date.day << ": computed "
                  << (computed.count(day) ? "holiday" : "working day") << " ("
                  << calendar.NameOf(day) << "), reference the other";
    if (++wrong > 40) break;
  }
}

}  // namespace
}  // namespace koyomaru
