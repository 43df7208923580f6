#pragma once

// The pattern language rendered the slow and plain way, straight from its rules: no tables, no
// compiled steps, every decision made by looking at the pattern's bytes where it is needed. The
// formatter fuzz target holds the formatter to it byte for byte, in every stamp style: the
// styles' numerals are spelled out here again and read out digit by digit, not taken from the
// formatter.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_days.h"
#include "calendar/fiscal_year.h"
#include "calendar/moment.h"
#include "calendar/weekday.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::fuzz {

class SlowFormatter {
 public:
  SlowFormatter(Moment moment, const FormatContext& context, const StampStyle& style = {})
      : context_(context), style_(style) {
    const SplitMoment split = SplitOf(moment);
    date_ = CivilDateOf(split.dayNumber);
    weekday_ = WeekdayOf(split.dayNumber);
    time_ = TimeOfDayOf(split.millisecondOfDay);
  }

  std::string Render(std::string_view pattern) {
    pattern = pattern.substr(0, pattern.find('\0'));
    Expand(pattern.empty() ? std::string_view("C") : pattern, 1);
    return out_;
  }

 private:
  bool Lead(std::string_view text, std::size_t at) const {
    return context_.system.leadBytes[static_cast<unsigned char>(text[at])];
  }

  static char Upper(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; }

  static bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    if (text.size() < prefix.size()) return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
      if (Upper(text[i]) != prefix[i]) return false;
    }
    return true;
  }

  // Whole characters while they fit; after the first that does not, nothing more.
  void Append(std::string_view text) {
    for (std::size_t at = 0; at < text.size() && !full_;) {
      const std::size_t width = Lead(text, at) && at + 1 < text.size() ? 2 : 1;
      if (out_.size() + width > kMaxStampBytes) {
        full_ = true;
      } else {
        out_ += text.substr(at, width);
        at += width;
      }
    }
  }

  // One character the style writes (a full-width or kanji digit, 十, 元): all of it or, at the
  // cut, none of it, whatever the lead bytes say of its bytes.
  void AppendWhole(std::string_view character) {
    if (full_) return;
    if (out_.size() + character.size() > kMaxStampBytes) {
      full_ = true;
    } else {
      out_ += character;
    }
  }

  bool Kanji() const {
    return style_.digits == DigitStyle::kKanji || style_.digits == DigitStyle::kDaiji;
  }

  std::string_view DigitCharacter(char digit) const {
    static constexpr std::string_view kFull[] = {"０", "１", "２", "３", "４",
                                                 "５", "６", "７", "８", "９"};
    static constexpr std::string_view kKanjiDigits[] = {"〇", "一", "二", "三", "四",
                                                        "五", "六", "七", "八", "九"};
    const int index = digit - '0';
    if (style_.digits == DigitStyle::kFullWidth) return kFull[index];
    if (style_.digits == DigitStyle::kDaiji && index >= 1 && index <= 3) {
      return index == 1 ? "壱" : index == 2 ? "弐" : "参";
    }
    return kKanjiDigits[index];
  }

  // ASCII digits as the style writes each digit: as they are, full-width, or in kanji.
  void EachDigit(std::string_view digits) {
    if (style_.digits == DigitStyle::kAscii) return Append(digits);
    for (const char digit : digits) AppendWhole(DigitCharacter(digit));
  }

  // Kanji read out from the left: each digit but 0 with its place (千, 百, 十), a 1 left unsaid
  // before a place; nothing for a zero unless the number is zero.
  void ReadOut(std::string_view digits) {
    while (digits.size() > 1 && digits.front() == '0') digits.remove_prefix(1);
    if (digits == "0") return AppendWhole(DigitCharacter('0'));
    const std::string_view ten = style_.digits == DigitStyle::kDaiji ? "拾" : "十";
    const std::string_view places[] = {"", ten, "百", "千"};
    for (std::size_t i = 0; i < digits.size(); ++i) {
      const std::size_t place = digits.size() - 1 - i;
      if (digits[i] == '0') continue;
      if (digits[i] != '1' || place == 0) AppendWhole(DigitCharacter(digits[i]));
      if (place != 0) AppendWhole(places[place]);
    }
  }

  // A number of the pattern's tokens; `positional` for all but the Western year, which is read
  // digit by digit. Kanji read out numbers of four digits at most, without padding.
  void Number(int value, std::size_t digits, bool positional = true) {
    std::string text = std::to_string(value);
    while (text.size() < digits) text.insert(text.begin(), '0');
    if (Kanji() && positional && value <= 9999) return ReadOut(text);
    EachDigit(text);
  }

  // A text of the locale's (a month name, an era year) with each run of ASCII digits written
  // as a number: padded as it stands except in kanji, whose numbers are read out up to 9999 and
  // longer runs digit by digit.
  void Text(std::string_view text) {
    if (style_.digits == DigitStyle::kAscii) return Append(text);
    std::size_t at = 0;
    while (at < text.size()) {
      if (text[at] < '0' || text[at] > '9') {
        const std::size_t width = Lead(text, at) && at + 1 < text.size() ? 2 : 1;
        Append(text.substr(at, width));
        at += width;
        continue;
      }
      std::size_t end = at;
      while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
      const std::string_view run = text.substr(at, end - at);
      const std::size_t significant = run.size() - std::min(run.find_first_not_of('0'), run.size());
      if (Kanji() && significant <= 4) {
        ReadOut(run);
      } else {
        EachDigit(run);
      }
      at = end;
    }
  }

  struct Expansion {
    std::string_view pattern;
    int level;
    char last = 0;
    bool twelveHour = false;
  };

  void Expand(std::string_view pattern, int level) {
    pattern = pattern.substr(0, pattern.find('\0'));
    if (pattern.empty() || level > 2) return;
    Expansion e{pattern, level};
    std::size_t at = 0;
    while (at < pattern.size()) {
      const char c = pattern[at];
      if (Lead(pattern, at)) {
        if (at + 1 >= pattern.size()) break;
        at += 2;
        e.last = 0;
        continue;
      }
      if (c == '"' || c == '\'') {
        std::size_t end = at + 1;
        while (end < pattern.size() && pattern[end] != c) end += Lead(pattern, end) ? 2 : 1;
        end = std::min(end, pattern.size());
        Append(pattern.substr(at + 1, end - at - 1));
        at = end < pattern.size() ? end + 1 : end;
        continue;
      }
      char token = Upper(c);
      if (token >= 'A' && token <= 'Z') {
        if (token == 'M' && e.last == 'H') token = 'N';
        e.last = token;
      }
      if (token == 'A') {
        at = Marker(e, at);
        continue;
      }
      if (std::string_view("YMNDHSTCGE").find(token) == std::string_view::npos) {
        if (c == '/') {
          Append(std::string_view(&context_.settings.dateSeparator, 1));
        } else if (c == ':') {
          Append(std::string_view(&context_.settings.timeSeparator, 1));
        } else {
          Append(std::string_view(&c, 1));
        }
        ++at;
        continue;
      }
      std::size_t count = 1;
      while (at + count < pattern.size() && pattern[at + count] == c) ++count;
      Token(e, token, count, at + count);
      at += count;
    }
  }

  std::size_t Marker(Expansion& e, std::size_t at) {
    const std::string_view rest = e.pattern.substr(at);
    const bool pm = time_.hour >= 12;
    if (StartsWithNoCase(rest, "AM/PM")) {
      e.twelveHour = true;
      Append(rest.substr(pm ? 3 : 0, 2));
      return at + 5;
    }
    if (StartsWithNoCase(rest, "A/P")) {
      e.twelveHour = true;
      Append(rest.substr(pm ? 2 : 0, 1));
      return at + 3;
    }
    if (StartsWithNoCase(rest, "AMPM")) {
      e.twelveHour = true;
      Text(pm ? context_.settings.timePmString : context_.settings.timeAmString);
      return at + 4;
    }
    if (StartsWithNoCase(rest, "AAAA")) {
      Text(context_.settings.longDayNames[weekday_.FromSunday()]);
      return at + 4;
    }
    if (StartsWithNoCase(rest, "AAA")) {
      Text(context_.settings.shortDayNames[weekday_.FromSunday()]);
      return at + 3;
    }
    Append(rest.substr(0, 1));
    return at + 1;
  }

  // The 12-hour look-ahead from just after an hour's run.
  bool MarkerAhead(std::string_view pattern, std::size_t at) const {
    bool quoted = false;
    while (at < pattern.size()) {
      const char c = pattern[at];
      if (Lead(pattern, at)) {
        at += 2;
        continue;
      }
      if (Upper(c) == 'H') return false;
      if (c == '"' || c == '\'') {
        quoted = !quoted;
      } else if (Upper(c) == 'A' && !quoted) {
        const std::string_view rest = pattern.substr(at);
        return StartsWithNoCase(rest, "AM/PM") || StartsWithNoCase(rest, "A/P") ||
               StartsWithNoCase(rest, "AMPM");
      }
      ++at;
    }
    return false;
  }

  void Token(Expansion& e, char token, std::size_t count, std::size_t next) {
    const FormatSettings& s = context_.settings;
    switch (token) {
      case 'Y': {
        const int year = CountsFiscalYears(e.level) ? FiscalYear() : date_.year;
        return count <= 2 ? Number(year % 100, 2, false) : Number(year, 4, false);
      }
      case 'M':
        if (count <= 2) return Number(date_.month, count);
        return Text((count == 3 ? s.shortMonthNames : s.longMonthNames)[date_.month - 1]);
      case 'N':
        return Number(time_.minute, count == 1 ? 1 : 2);
      case 'D':
        if (count <= 2) return Number(date_.day, count);
        if (count == 3) return Text(s.shortDayNames[weekday_.FromSunday()]);
        if (count == 4) return Text(s.longDayNames[weekday_.FromSunday()]);
        return Expand(count == 5 ? s.shortDatePattern : s.longDatePattern, e.level + 1);
      case 'H': {
        if (!e.twelveHour) e.twelveHour = MarkerAhead(e.pattern, next);
        int hour = time_.hour;
        if (e.twelveHour && hour == 0) hour = 12;
        if (e.twelveHour && hour > 12) hour -= 12;
        return Number(hour, count == 1 ? 1 : 2);
      }
      case 'S':
        return Number(time_.second, count == 1 ? 1 : 2);
      case 'T':
        return Expand(count == 1 ? s.shortTimePattern : s.longTimePattern, e.level + 1);
      case 'C':
        Expand(s.shortDatePattern, e.level + 1);
        if (time_.hour != 0 || time_.minute != 0 || time_.second != 0) {
          Append(" ");
          Expand(s.longTimePattern, e.level + 1);
        }
        return;
      case 'G':
        return EraName(count, e.level);
      default:
        return EraYear(count, e.level);
    }
  }

  // Fiscal years are counted by the pattern's own year tokens, not the locale's patterns'.
  bool CountsFiscalYears(int level) const { return style_.fiscalYear && level == 1; }

  int FiscalYear() const {
    return date_.month >= style_.fiscalYearStart ? date_.year : date_.year - 1;
  }

  // The year within the era on `day`, as a number.
  std::optional<int> YearInEra(const CivilDate& day) {
    for (const char* picture : {"yyyy", "yy"}) {
      const std::optional<std::string> year = context_.calendar.Query(day, picture);
      if (!year || year->empty() || year->size() > 9) continue;
      if (year->find_first_not_of("0123456789") != std::string::npos) continue;
      return std::stoi(*year);
    }
    return std::nullopt;
  }

  // The era tokens' day, the day of the stamp, and with fiscal years the number of the fiscal
  // year in that day's era: one less than the day's when the fiscal year began in the calendar
  // year before. When the era began in the day's own calendar year, the fiscal year began before
  // it: then the day is the fiscal year's first, with its era and number.
  CivilDate EraDay(int level, std::optional<int>& fiscalNumber) {
    if (!CountsFiscalYears(level)) return date_;
    const std::optional<int> dayYear = YearInEra(date_);
    if (!dayYear) return date_;
    if (FiscalYear() == date_.year) {
      fiscalNumber = *dayYear;
      return date_;
    }
    if (*dayYear > 1) {
      fiscalNumber = *dayYear - 1;
      return date_;
    }
    if (FiscalYear() < 1) return date_;
    const CivilDate first{FiscalYear(), style_.fiscalYearStart, 1};
    fiscalNumber = YearInEra(first);
    return first;
  }

  void EraName(std::size_t count, int level) {
    std::optional<int> fiscalNumber;
    const std::optional<std::string> name =
        context_.calendar.Query(EraDay(level, fiscalNumber), "gg");
    if (!name || name->empty()) return;
    std::string_view text = *name;
    const SystemLocale& system = context_.system;
    if (count == 1 && system.primaryLanguage == kLangJapanese) {
      return Append(text.substr(0, Lead(text, 0) && text.size() > 1 ? 2 : 1));
    }
    if (count == 1 && system.primaryLanguage == kLangChinese &&
        system.subLanguage == kSubLangChineseTraditional) {
      std::size_t characters = 0;
      std::size_t third = 0;
      for (std::size_t at = 0; at < text.size(); at += Lead(text, at) ? 2 : 1) {
        if (++characters == 3) third = at;
      }
      if (characters == 4) return Append(text.substr(third));
    }
    Append(text);
  }

  void EraYear(std::size_t count, int level) {
    std::optional<int> fiscalNumber;
    const CivilDate day = EraDay(level, fiscalNumber);
    if (style_.gannen && (fiscalNumber ? fiscalNumber : YearInEra(day)) == 1) {
      return AppendWhole("元");
    }
    if (fiscalNumber) return Number(*fiscalNumber, count == 2 ? 2 : 1);
    std::optional<std::string> year = context_.calendar.Query(day, count <= 2 ? "yy" : "yyyy");
    if (!year) return;
    if (count == 1 && !year->empty() && year->front() == '0') year->erase(0, 1);
    Text(*year);
  }

  const FormatContext& context_;
  StampStyle style_;
  CivilDate date_;
  Weekday weekday_ = kSunday;
  TimeOfDay time_;
  std::string out_;
  bool full_ = false;
};

}  // namespace koyomaru::fuzz
