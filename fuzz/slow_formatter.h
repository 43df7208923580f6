#pragma once

// The pattern language rendered the slow and plain way, straight from its rules: no tables, no
// compiled steps, every decision made by looking at the pattern's bytes where it is needed. The
// formatter fuzz target holds the formatter to it byte for byte.
#include <algorithm>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_days.h"
#include "calendar/moment.h"
#include "calendar/weekday.h"
#include "formatting/pattern_formatter.h"

namespace koyomaru::fuzz {

class SlowFormatter {
 public:
  SlowFormatter(Moment moment, const FormatContext& context) : context_(context) {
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

  void Number(int value, std::size_t digits) {
    std::string text = std::to_string(value);
    while (text.size() < digits) text.insert(text.begin(), '0');
    Append(text);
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
      Append(pm ? context_.settings.timePmString : context_.settings.timeAmString);
      return at + 4;
    }
    if (StartsWithNoCase(rest, "AAAA")) {
      Append(context_.settings.longDayNames[weekday_.FromSunday()]);
      return at + 4;
    }
    if (StartsWithNoCase(rest, "AAA")) {
      Append(context_.settings.shortDayNames[weekday_.FromSunday()]);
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
      case 'Y':
        return count <= 2 ? Number(date_.year % 100, 2) : Number(date_.year, 4);
      case 'M':
        if (count <= 2) return Number(date_.month, count);
        return Append((count == 3 ? s.shortMonthNames : s.longMonthNames)[date_.month - 1]);
      case 'N':
        return Number(time_.minute, count == 1 ? 1 : 2);
      case 'D':
        if (count <= 2) return Number(date_.day, count);
        if (count == 3) return Append(s.shortDayNames[weekday_.FromSunday()]);
        if (count == 4) return Append(s.longDayNames[weekday_.FromSunday()]);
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
        return EraName(count);
      default:
        return EraYear(count);
    }
  }

  void EraName(std::size_t count) {
    const std::optional<std::string> name = context_.calendar.Query(date_, "gg");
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

  void EraYear(std::size_t count) {
    std::optional<std::string> year = context_.calendar.Query(date_, count <= 2 ? "yy" : "yyyy");
    if (!year) return;
    if (count == 1 && !year->empty() && year->front() == '0') year->erase(0, 1);
    Append(*year);
  }

  const FormatContext& context_;
  CivilDate date_;
  Weekday weekday_ = kSunday;
  TimeOfDay time_;
  std::string out_;
  bool full_ = false;
};

}  // namespace koyomaru::fuzz
