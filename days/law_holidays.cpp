#include "days/law_holidays.h"

#include <algorithm>
#include <cstdint>
#include <string_view>
#include <vector>

#include "calendar/civil_days.h"
#include "calendar/month_steps.h"
#include "calendar/weekday.h"

namespace koyomaru {

namespace {

// The formula in millionths of a day, so that no rounding of a double can move a day.
constexpr std::int64_t kMillionth = 1'000'000;
constexpr std::int64_t kTropicalYearExcess = 242'194;  // 0.242194 day a year

struct EquinoxConstants {
  std::int64_t before1980;  // 1900-1979
  std::int64_t from1980;    // 1980-2099
  std::int64_t from2100;    // 2100-2150
};

constexpr EquinoxConstants kVernal{20'835'700, 20'843'100, 21'851'000};
constexpr EquinoxConstants kAutumnal{23'258'800, 23'248'800, 24'248'800};

int EquinoxDay(int year, const EquinoxConstants& constants) {
  // Outside the years the formula was fitted to it drifts by days; the nearest fitted year in
  // the same place of the leap cycle stands in (such years are not certain anyway).
  if (year < 1900) year = 1900 + (year % 4 + 4) % 4;
  if (year > 2150) year = 2147 + (year - 2147) % 4;
  const std::int64_t sinceEpoch = year - 1980;
  // Before 1980 the leap-year term counts from 1983 and truncates toward zero, as the formula
  // is published: with the floor instead, 1977's equinox would be 3/22 and 1978's 9/24, and
  // the holidays were 3/21 and 9/23.
  std::int64_t base = constants.from1980;
  std::int64_t leapDays = sinceEpoch / 4;
  if (year < 1980) {
    base = constants.before1980;
    leapDays = (year - 1983) / 4;
  } else if (year >= 2100) {
    base = constants.from2100;
  }
  return static_cast<int>((base + kTropicalYearExcess * sinceEpoch - kMillionth * leapDays) /
                          kMillionth);
}

int NthMondayOf(int year, int month, int n) { return NthWeekdayOfMonth(year, month, kMonday, n); }

// The amendment of 1973-04-12 brought the substitute holiday; that of 1985-12-27 the day
// between two holidays (first met on 1988-05-04); that of 2005, in force from 2007, let the
// substitute move past further holidays and the day between holidays fall on a Sunday.
constexpr std::int64_t kFirstSubstituteSource = DayNumberOf(CivilDate{1973, 4, 12});
constexpr std::int64_t kFirstDayBetweenHolidays = DayNumberOf(CivilDate{1985, 12, 27});
constexpr int kYearOfTheNewSubstituteRules = 2007;

class YearHolidays {
 public:
  explicit YearHolidays(int year) : year_(year) {}

  void Add(int month, int day, std::string_view name) {
    holidays_.push_back(Holiday{DayNumberOf(CivilDate{year_, month, day}), std::string(name)});
  }

  std::vector<Holiday> Finish() && {
    std::sort(holidays_.begin(), holidays_.end(), Holiday::ByDay{});
    const std::size_t namedCount = holidays_.size();
    AddSubstitutes(namedCount);
    AddDaysBetweenHolidays(namedCount);
    std::sort(holidays_.begin(), holidays_.end(), Holiday::ByDay{});
    return std::move(holidays_);
  }

 private:
  bool IsNamed(std::int64_t day, std::size_t namedCount) const {
    const auto end = holidays_.begin() + static_cast<std::ptrdiff_t>(namedCount);
    return std::binary_search(holidays_.begin(), end, day, Holiday::ByDay{});
  }

  bool IsListed(std::int64_t day) const {
    return std::any_of(holidays_.begin(), holidays_.end(),
                       [day](const Holiday& h) { return h.day == day; });
  }

  static bool IsSunday(std::int64_t day) { return WeekdayOf(day) == kSunday; }

  void AddSubstitutes(std::size_t namedCount) {
    for (std::size_t i = 0; i < namedCount; ++i) {
      const std::int64_t day = holidays_[i].day;
      if (!IsSunday(day) || day < kFirstSubstituteSource) continue;
      std::int64_t substitute = day + 1;
      if (year_ >= kYearOfTheNewSubstituteRules) {
        while (IsNamed(substitute, namedCount)) ++substitute;
      } else if (IsNamed(substitute, namedCount)) {
        continue;
      }
      if (!IsListed(substitute)) holidays_.push_back(Holiday{substitute, "振替休日"});
    }
  }

  void AddDaysBetweenHolidays(std::size_t namedCount) {
    for (std::size_t i = 0; i + 1 < namedCount; ++i) {
      const std::int64_t between = holidays_[i].day + 1;
      if (holidays_[i + 1].day != between + 1 || between < kFirstDayBetweenHolidays) continue;
      if (IsListed(between)) continue;  // a substitute already
      if (year_ < kYearOfTheNewSubstituteRules && IsSunday(between)) continue;
      holidays_.push_back(Holiday{between, "国民の休日"});
    }
  }

  int year_;
  std::vector<Holiday> holidays_;
};

void AddFixedAndMovingHolidays(int year, YearHolidays& days) {
  days.Add(1, 1, "元日");
  days.Add(1, year < 2000 ? 15 : NthMondayOf(year, 1, 2), "成人の日");
  if (year >= 1967) days.Add(2, 11, "建国記念の日");
  if (year >= 2020) days.Add(2, 23, "天皇誕生日");
  days.Add(3, VernalEquinoxDayOfMarch(year), "春分の日");
  if (year <= 1988) {
    days.Add(4, 29, "天皇誕生日");
  } else {
    days.Add(4, 29, year < 2007 ? "みどりの日" : "昭和の日");
  }
  days.Add(5, 3, "憲法記念日");
  if (year >= 2007) days.Add(5, 4, "みどりの日");
  days.Add(5, 5, "こどもの日");
  if (year == 2020) {
    days.Add(7, 23, "海の日");
  } else if (year == 2021) {
    days.Add(7, 22, "海の日");
  } else if (year >= 2003) {
    days.Add(7, NthMondayOf(year, 7, 3), "海の日");
  } else if (year >= 1996) {
    days.Add(7, 20, "海の日");
  }
  if (year == 2020) {
    days.Add(8, 10, "山の日");
  } else if (year == 2021) {
    days.Add(8, 8, "山の日");
  } else if (year >= 2016) {
    days.Add(8, 11, "山の日");
  }
  if (year >= 2003) {
    days.Add(9, NthMondayOf(year, 9, 3), "敬老の日");
  } else if (year >= 1966) {
    days.Add(9, 15, "敬老の日");
  }
  days.Add(9, AutumnalEquinoxDayOfSeptember(year), "秋分の日");
  if (year == 2020) {
    days.Add(7, 24, "スポーツの日");
  } else if (year == 2021) {
    days.Add(7, 23, "スポーツの日");
  } else if (year >= 2020) {
    days.Add(10, NthMondayOf(year, 10, 2), "スポーツの日");
  } else if (year >= 2000) {
    days.Add(10, NthMondayOf(year, 10, 2), "体育の日");
  } else if (year >= 1966) {
    days.Add(10, 10, "体育の日");
  }
  days.Add(11, 3, "文化の日");
  days.Add(11, 23, "勤労感謝の日");
  if (year >= 1989 && year <= 2018) days.Add(12, 23, "天皇誕生日");
}

// Holidays each made by a law of its own.
struct OneOffHoliday {
  int year;
  int month;
  int day;
  std::string_view name;
};

constexpr OneOffHoliday kOneOffHolidays[] = {
    {1959, 4, 10, "皇太子明仁親王の結婚の儀"},
    {1989, 2, 24, "昭和天皇の大喪の礼"},
    {1990, 11, 12, "即位礼正殿の儀"},
    {1993, 6, 9, "皇太子徳仁親王の結婚の儀"},
    {2019, 5, 1, "天皇の即位の日"},
    {2019, 10, 22, "即位礼正殿の儀"},
};

}  // namespace

int VernalEquinoxDayOfMarch(int year) { return EquinoxDay(year, kVernal); }
int AutumnalEquinoxDayOfSeptember(int year) { return EquinoxDay(year, kAutumnal); }

std::vector<Holiday> LawHolidaysOf(int year) {
  YearHolidays days(year);
  AddFixedAndMovingHolidays(year, days);
  for (const OneOffHoliday& oneOff : kOneOffHolidays) {
    if (oneOff.year == year) days.Add(oneOff.month, oneOff.day, oneOff.name);
  }
  return std::move(days).Finish();
}

}  // namespace koyomaru
