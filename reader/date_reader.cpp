/*
 * Finds the first date-shaped stretch of a code page 932 text and turns it into a civil date, or
 * into the reason why it names none. ReadDate decodes the text into units and tries each position
 * where a date may start; the first shape that fits ends the search, whether or not the day
 * exists. A try goes from era dates through eight digits and year-month-day to month-day, and
 * Finish then checks ranges and takes a weekday. The part readers advance a local position and
 * fill the reading only once the whole part has matched, so another form can be tried from the
 * same place.
 */
#include "reader/date_reader.h"

#include <array>
#include <span>

#include "calendar/day_bounds.h"
#include "reader/date_units.h"

namespace koyomaru {
namespace {

using Kind = DateUnitKind;

// Blanks allowed between two parts of a date (2026 年 3 月): a few, so that each try at a
// start looks at a bounded stretch and the whole read stays linear.
constexpr std::size_t kMaxBlanks = 3;
// Longer runs of digits are no part of a date: 20260315 is the longest.
constexpr int kMaxDigits = 8;

struct Number {
  int value = 0;
  int digits = 0;  // as written; 十五 counts as two
  // True when the number was written with 十 or 拾. ReadAt takes no such number as a western year,
  // while an era year, a month or a day may be one.
  bool positional = false;
};

// The index counts days from Sunday and goes straight into Weekday(d), so both tables must keep
// this order.
constexpr std::array<std::string_view, 7> kWeekdayKanji = {"日", "月", "火", "水",
                                                           "木", "金", "土"};
// Lower case, as the decoder delivers letters; the first three letters of each name serve as its
// short form.
constexpr std::array<std::string_view, 7> kWeekdayEnglish = {
    "sunday", "monday", "tuesday", "wednesday", "thursday", "friday", "saturday"};

// A walk over the decoded characters; every Take moves on only when it matched.
class DateScanner {
 public:
  DateScanner(std::string_view text, std::span<const DateUnit> units,
              std::span<const JapaneseEra> eras)
      : text_(text), units_(units), eras_(eras) {}

  // The reading of a date-shaped text that starts at `start`, or nothing.
  bool ReadAt(std::size_t start, const CivilDate& today, DateReading& reading) const {
    std::size_t at = start;
    reading = DateReading{};
    // An era name or letter settles the form: when no date follows it, this start gives nothing.
    if (const JapaneseEra* era = TakeEra(at)) {
      return ReadEraDate(at, *era, reading) && Finish(start, at, reading);
    }
    std::size_t afterYear = at;
    const std::optional<Number> first = TakeNumber(afterYear);
    if (!first) return false;
    // 20260315 splits into 2026, 3 and 15. Eight digits are a date by shape alone: 20261315 ends
    // the search as well, with month 13 as its problem.
    if (!first->positional && first->digits == 8) {
      reading.year = first->value / 10000;
      reading.month = first->value / 100 % 100;
      reading.day = first->value % 100;
      at = afterYear;
      return Finish(start, at, reading);
    }
    if (!first->positional && (first->digits == 4 || first->digits == 2)) {
      // Reads ahead on a copy. In 12/3 the 12 could be a year, but no second separator follows, so
      // the text is read again from `at` as month and day.
      std::size_t tail = afterYear;
      if (TakeMonthAndDay(tail, reading)) {
        reading.year = first->digits == 2 ? TwoDigitYear(first->value) : first->value;
        return Finish(start, tail, reading);
      }
    }
    if (TakeMonthDayAlone(at, reading)) {
      reading.year = today.year;
      return Finish(start, at, reading);
    }
    return false;
  }

  // Whether a date may begin at `at`: not inside a number.
  bool MayStartAt(std::size_t at) const {
    // Era names begin with characters the decoder leaves as kOther, and era letters are kLetter.
    // Blanks, separators, brackets and marks begin no date.
    const Kind kind = units_[at].kind;
    if (kind == Kind::kOther || kind == Kind::kLetter) return true;
    if (kind != Kind::kDigit && kind != Kind::kTen) return false;
    return at == 0 || (units_[at - 1].kind != Kind::kDigit && units_[at - 1].kind != Kind::kTen);
  }

 private:
  static int TwoDigitYear(int value) { return value < 50 ? 2000 + value : 1900 + value; }

  bool IsKind(std::size_t at, Kind kind) const {
    return at < units_.size() && units_[at].kind == kind;
  }
  std::string_view TextFrom(std::size_t at) const {
    return at < units_.size() ? text_.substr(units_[at].offset) : std::string_view{};
  }
  // Moves `at` past the characters of `bytes`, which the text at `at` begins with.
  void SkipBytes(std::size_t& at, std::size_t bytes) const {
    // Offsets count bytes while `at` counts characters: a four-byte name of two double-byte
    // characters moves `at` by two.
    const std::size_t end = units_[at].offset + bytes;
    while (at < units_.size() && units_[at].offset < end) ++at;
  }
  void SkipBlanks(std::size_t& at) const {
    for (std::size_t n = 0; n < kMaxBlanks && IsKind(at, Kind::kBlank); ++n) ++at;
  }
  bool Take(std::size_t& at, Kind kind) const {
    SkipBlanks(at);
    // The blanks stay skipped even when `kind` does not follow, so callers pass a local position
    // and store it back only on success.
    if (!IsKind(at, kind)) return false;
    ++at;
    return true;
  }

  const JapaneseEra* TakeEra(std::size_t& at) const {
    const std::string_view rest = TextFrom(at);
    const DateUnit& unit = units_[at];
    for (const JapaneseEra& era : eras_) {
      // The full name goes first: matching only 令 of 令和 would leave 和 standing before the year. An
      // empty name is passed over because every text starts with it.
      for (const std::string_view name : {era.name, era.abbreviation}) {
        if (!name.empty() && rest.starts_with(name)) {
          SkipBytes(at, name.size());
          return &era;
        }
      }
      // A letter only where it is no part of a word: R8 but not FOR8.
      const char letter = static_cast<char>(era.letter | 0x20);
      if (unit.kind == Kind::kLetter && unit.value == letter &&
          (at == 0 || units_[at - 1].kind != Kind::kLetter)) {
        ++at;
        return &era;
      }
    }
    return nullptr;
  }

  // Reads a run of digits, or a number up to 99 written with a ten, and leaves `at` alone when
  // there is none. Leading blanks are not skipped here; TakeSmall and ReadEraDate do that first.
  std::optional<Number> TakeNumber(std::size_t& at) const {
    Number number;
    std::size_t next = at;
    while (IsKind(next, Kind::kDigit)) {
      // Gives up on the whole run, not on its first eight digits; the limit also keeps the value
      // within an int.
      if (++number.digits > kMaxDigits) return std::nullopt;
      number.value = number.value * 10 + units_[next++].value;
    }
    if (IsKind(next, Kind::kTen)) {
      // 十, 十五, 二十, 三十一: one digit at most on either side of the ten.
      if (number.digits > 1 || (number.digits == 1 && number.value == 0)) return std::nullopt;
      // 二十 has a digit before the ten and gives 2 * 10; a bare 十 counts as 1 * 10. In 三十一 the
      // digit after it then adds 1 to make 31.
      number.value = (number.digits == 1 ? number.value : 1) * 10;
      ++next;
      if (IsKind(next, Kind::kDigit) && units_[next].value != 0) {
        number.value += units_[next++].value;
      }
      // Something like 二十一五 or 十十 is no number at all, rather than a shorter number with a rest.
      if (IsKind(next, Kind::kDigit) || IsKind(next, Kind::kTen)) return std::nullopt;
      // Fixed at two even for a bare 十, so that the number passes the two-digit limits on months,
      // days and era years.
      number.digits = 2;
      number.positional = true;
    }
    if (number.digits == 0) return std::nullopt;
    at = next;
    return number;
  }

  // A month or a day: one or two digits.
  std::optional<int> TakeSmall(std::size_t& at) const {
    SkipBlanks(at);
    std::size_t next = at;
    const std::optional<Number> number = TakeNumber(next);
    if (!number || number->digits > 2) return std::nullopt;
    at = next;
    return number->value;
  }

  // After the year: /3/15, -03-15, .3.15 (one separator twice) or 年3月15日.
  bool TakeMonthAndDay(std::size_t& at, DateReading& reading) const {
    std::size_t next = at;
    SkipBlanks(next);
    if (IsKind(next, Kind::kYearMark)) {
      ++next;
      if (!TakeMonthDayAlone(next, reading, true)) return false;
      at = next;
      return true;
    }
    if (!IsKind(next, Kind::kSeparator)) return false;
    // Full-width separators decode to the same value as ASCII ones, so 2026／3/15 counts as one
    // separator used twice, while 2026/3-15 does not match.
    const char separator = units_[next++].value;
    const std::optional<int> month = TakeSmall(next);
    if (!month) return false;
    SkipBlanks(next);
    if (!IsKind(next, Kind::kSeparator) || units_[next].value != separator) return false;
    ++next;
    const std::optional<int> day = TakeSmall(next);
    if (!day) return false;
    reading.month = *month;
    reading.day = *day;
    at = next;
    return true;
  }

  // 3/15 or 3月15日; after a 年 only the second.
  bool TakeMonthDayAlone(std::size_t& at, DateReading& reading, bool afterYearMark = false) const {
    std::size_t next = at;
    const std::optional<int> month = TakeSmall(next);
    if (!month) return false;
    SkipBlanks(next);
    const bool marked = IsKind(next, Kind::kMonthMark);
    const bool slash = IsKind(next, Kind::kSeparator) && units_[next].value == '/';
    // Without a year only the slash joins month and day: 3-15 and 3.15 alone are not taken for
    // dates.
    if (!marked && (afterYearMark || !slash)) return false;
    ++next;
    const std::optional<int> day = TakeSmall(next);
    if (!day || (marked && !Take(next, Kind::kDayMark))) return false;
    reading.month = *month;
    reading.day = *day;
    at = next;
    return true;
  }

  bool ReadEraDate(std::size_t& at, const JapaneseEra& era, DateReading& reading) const {
    std::size_t next = at;
    SkipBlanks(next);
    int year = 0;
    if (IsKind(next, Kind::kFirstYear)) {
      year = 1;
      ++next;
    } else if (const std::optional<Number> number = TakeNumber(next);
               number && number->digits <= 2) {
      // Zero passes here on purpose of shape: 令和0年3月15日 is date-shaped, and Finish reports its
      // year as the problem.
      year = number->value;
    } else {
      return false;
    }
    if (!TakeMonthAndDay(next, reading)) return false;
    reading.era = &era;
    reading.year = year;
    at = next;
    return true;
  }

  // (日), (日曜), (日曜日), (Sun), (Sunday), in either width, with blanks inside.
  std::optional<Weekday> TakeWeekday(std::size_t& at) const {
    std::size_t next = at;
    if (!Take(next, Kind::kOpen)) return std::nullopt;
    SkipBlanks(next);
    std::optional<Weekday> weekday;
    for (unsigned d = 0; d < 7 && !weekday; ++d) {
      // Compared by text, not by kind: 日 and 月 decode as day and month marks, the other five as
      // kOther.
      if (next < units_.size() && units_[next].size == 2 &&
          TextFrom(next).starts_with(kWeekdayKanji[d])) {
        weekday = Weekday(d);
      }
    }
    if (weekday) {
      ++next;
      if (TextFrom(next).starts_with("曜")) {
        ++next;
        if (IsKind(next, Kind::kDayMark)) ++next;
      }
    } else {
      // One letter longer than "wednesday", the longest name, so a longer word cut off at ten
      // letters cannot equal a name.
      std::array<char, 10> letters{};
      std::size_t count = 0;
      while (IsKind(next, Kind::kLetter) && count < letters.size()) {
        letters[count++] = units_[next++].value;
      }
      const std::string_view word(letters.data(), count);
      for (unsigned d = 0; d < 7 && !weekday; ++d) {
        if (word == kWeekdayEnglish[d] || word == kWeekdayEnglish[d].substr(0, 3)) {
          weekday = Weekday(d);
        }
      }
    }
    if (!weekday || !Take(next, Kind::kClose)) return std::nullopt;
    at = next;
    return weekday;
  }

  // Checks the date read and takes a weekday after it.
  bool Finish(std::size_t start, std::size_t at, DateReading& reading) const {
    // An era's first year is the western year it began in: 令和8 is 2019 + 8 - 1 = 2026.
    const int year = reading.era ? reading.era->first.year + reading.year - 1 : reading.year;
    // Taken before the checks so that the reported stretch covers the weekday even when the date
    // is faulty. Without a complete bracket `at` stays right behind the date.
    const std::optional<Weekday> written = TakeWeekday(at);
    reading.begin = units_[start].offset;
    reading.end = at < units_.size() ? units_[at].offset : text_.size();
    // The order matters: DaysInMonth is asked only once year and month are known to be in range.
    if ((reading.era && reading.year < 1) || year < kFirstYear || year > kLastYear) {
      reading.problem = DateProblem::kNoSuchYear;
    } else if (reading.month < 1 || reading.month > 12) {
      reading.problem = DateProblem::kNoSuchMonth;
    } else if (reading.day < 1 || reading.day > DaysInMonth(year, reading.month)) {
      reading.problem = DateProblem::kNoSuchDay;
    }
    // A faulty date is still a reading, so true ends the search in ReadDate.
    if (reading.problem != DateProblem::kNone) return true;
    const CivilDate date{year, reading.month, reading.day};
    reading.date = date;
    if (reading.era) {
      // `era` points into `eras_`, so the difference is its index, and the next entry is the era
      // that follows.
      const auto index = static_cast<std::size_t>(reading.era - eras_.data());
      // 平成32年4月1日 is 2020-04-01, past the first day of 令和, and is flagged. The last era in the
      // table has no upper bound.
      reading.outsideEra =
          DayNumberOf(date) < DayNumberOf(reading.era->first) ||
          (index + 1 < eras_.size() && DayNumberOf(date) >= DayNumberOf(eras_[index + 1].first));
    }
    if (written && *written != WeekdayOf(DayNumberOf(date))) reading.writtenWeekday = written;
    return true;
  }

  std::string_view text_;
  std::span<const DateUnit> units_;
  std::span<const JapaneseEra> eras_;
};

}  // namespace

DateReading ReadDate(std::string_view text, const CivilDate& today,
                     std::span<const JapaneseEra> eras) {
  // On the stack, which keeps the read free of allocation; decoding stops when these units are
  // used up.
  std::array<DateUnit, kDateReadLimit> storage;
  const std::size_t count = DecodeDateUnits(text, storage);
  const std::span<const DateUnit> units(storage.data(), count);
  // Cut to the decoded part, so that neither name matching nor the end of a reading goes past the
  // last unit.
  const DateScanner scanner(text.substr(0, count ? units.back().offset + units.back().size : 0),
                            units, eras);
  DateReading reading;
  for (std::size_t at = 0; at < count; ++at) {
    if (scanner.MayStartAt(at) && scanner.ReadAt(at, today, reading)) return reading;
  }
  reading = DateReading{};
  reading.problem = DateProblem::kNoDate;
  return reading;
}

}  // namespace koyomaru
