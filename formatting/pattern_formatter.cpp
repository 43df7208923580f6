#include "formatting/pattern_formatter.h"

#include <array>
#include <optional>

#include "formatting/civil_days.h"
#include "formatting/pattern_scan.h"
#include "formatting/stamp_buffer.h"

namespace koyomaru {
namespace {

static_assert(StampBuffer::kCapacity == kMaxStampBytes);

// The pattern given to RenderPattern is expanded at level 1, the patterns of compound tokens at
// level 2, and compound tokens inside those bring in nothing.
constexpr int kMaxLevel = 2;

struct Rendering {
  Rendering(Moment m, const FormatContext& c) : moment(m), context(c), out(c.system) {}

  Moment moment;
  const FormatContext& context;
  StampBuffer out;
  int level = 0;
};

void Expand(Rendering& rendering, std::string_view pattern);

// One walk over one pattern, with its own last letter, 12-hour flag and decoded moment.
class Expansion {
 public:
  Expansion(Rendering& rendering, std::string_view pattern)
      : rendering_(rendering),
        settings_(rendering.context.settings),
        system_(rendering.context.system),
        pattern_(pattern) {}

  void Walk() {
    std::size_t at = 0;
    while (at < pattern_.size()) {
      const char starter = pattern_[at];
      const auto byte = static_cast<unsigned char>(starter);
      if (system_.IsLeadByte(byte)) {
        // Double-byte characters outside quotes add nothing; quote them to show them.
        at += CharacterWidth(pattern_, at, system_);
        lastLetter_ = 0;
        continue;
      }
      const ByteClass& byteClass = kByteClasses[byte];
      switch (byteClass.role) {
        case ByteRole::kCopy:
          Byte(starter);
          ++at;
          break;
        case ByteRole::kCopyLetter:
          lastLetter_ = byteClass.letter;
          Byte(starter);
          ++at;
          break;
        case ByteRole::kRunToken: {
          const char token = byteClass.letter == 'M' && lastLetter_ == 'H' ? 'N' : byteClass.letter;
          lastLetter_ = token;
          at = ActOnRun(token, at);
          break;
        }
        case ByteRole::kMarker:
          lastLetter_ = 'A';
          at = MarkerOrDayName(at);
          break;
        case ByteRole::kDateSeparator:
          Byte(settings_.dateSeparator);
          ++at;
          break;
        case ByteRole::kTimeSeparator:
          Byte(settings_.timeSeparator);
          ++at;
          break;
        case ByteRole::kQuote:
          at = Literal(at);
          break;
      }
    }
  }

 private:
  struct Dated {
    CivilDate date;
    int weekday;  // 1 = Sunday
  };

  const Dated& Date() {
    if (!date_) {
      const std::int64_t dayNumber = SplitOf(rendering_.moment).dayNumber;
      date_ = Dated{CivilDateOf(dayNumber), WeekdayOf(dayNumber)};
    }
    return *date_;
  }

  const TimeOfDay& Time() {
    if (!time_) time_ = TimeOfDayOf(SplitOf(rendering_.moment).millisecondOfDay);
    return *time_;
  }

  void Text(std::string_view text) { rendering_.out.Append(text); }
  void Byte(char byte) { rendering_.out.Append(byte); }

  // The number in decimal with at least `minDigits` digits, zeros filled in on the left. Days,
  // months, hours, minutes and seconds take the first two lines; the buffer does the rest.
  void Number(int value, std::size_t minDigits) {
    const auto number = static_cast<unsigned>(value);
    if (number < 10 && minDigits <= 1) return Byte(static_cast<char>('0' + number));
    if (number < 100 && minDigits <= 2) {
      return rendering_.out.Append(kDigitPairs[number][0], kDigitPairs[number][1]);
    }
    rendering_.out.AppendDecimal(number, minDigits);
  }

  std::size_t ActOnRun(char token, std::size_t at) {
    const std::size_t count = RunLength(pattern_, at);
    const std::size_t next = at + count;
    switch (token) {
      case 'Y':
        if (count <= 2) {
          Number(Date().date.year % 100, 2);
        } else {
          Number(Date().date.year, 4);
        }
        break;
      case 'M':
        Month(count);
        break;
      case 'N':
        Number(Time().minute, count == 1 ? 1 : 2);
        break;
      case 'D':
        Day(count);
        break;
      case 'H':
        Hour(count, next);
        break;
      case 'S':
        Number(Time().second, count == 1 ? 1 : 2);
        break;
      case 'T':
        Expand(rendering_, count == 1 ? settings_.shortTimePattern : settings_.longTimePattern);
        break;
      case 'C':
        DateAndTime();
        break;
      case 'G':
        EraName(count);
        break;
      default:
        EraYear(count);
        break;
    }
    return next;
  }

  void Month(std::size_t count) {
    const int month = Date().date.month;
    if (count <= 2) {
      Number(month, count);
    } else {
      Text((count == 3 ? settings_.shortMonthNames : settings_.longMonthNames)[month - 1]);
    }
  }

  void Day(std::size_t count) {
    switch (count) {
      case 1:
      case 2:
        Number(Date().date.day, count);
        break;
      case 3:
        Text(settings_.shortDayNames[Date().weekday - 1]);
        break;
      case 4:
        Text(settings_.longDayNames[Date().weekday - 1]);
        break;
      case 5:
        Expand(rendering_, settings_.shortDatePattern);
        break;
      default:
        Expand(rendering_, settings_.longDatePattern);
        break;
    }
  }

  void Hour(std::size_t count, std::size_t afterRun) {
    // Most patterns have no marker at all; without an "a" there is nothing to look for.
    if (!twelveHour_ && HasLetterA(pattern_.substr(afterRun))) {
      twelveHour_ = MarkerAhead(pattern_, afterRun, system_);
    }
    int hour = Time().hour;
    if (twelveHour_ && hour == 0) hour = 12;
    if (twelveHour_ && hour > 12) hour -= 12;
    Number(hour, count == 1 ? 1 : 2);
  }

  void DateAndTime() {
    Expand(rendering_, settings_.shortDatePattern);
    const TimeOfDay& time = Time();
    if (time.hour != 0 || time.minute != 0 || time.second != 0) {
      Byte(' ');
      Expand(rendering_, settings_.longTimePattern);
    }
  }

  std::size_t MarkerOrDayName(std::size_t at) {
    switch (MarkerAt(pattern_, at)) {
      case Marker::kAmPmSlash:
        // Two bytes of the pattern itself, in the case in which it writes them.
        twelveHour_ = true;
        Text(pattern_.substr(Afternoon() ? at + 3 : at, 2));
        return at + 5;
      case Marker::kAP:
        twelveHour_ = true;
        Byte(pattern_[Afternoon() ? at + 2 : at]);
        return at + 3;
      case Marker::kAmPm:
        twelveHour_ = true;
        Text(Afternoon() ? settings_.timePmString : settings_.timeAmString);
        return at + 4;
      case Marker::kLongDay:
        Text(settings_.longDayNames[Date().weekday - 1]);
        return at + 4;
      case Marker::kShortDay:
        Text(settings_.shortDayNames[Date().weekday - 1]);
        return at + 3;
      case Marker::kNone:
        break;
    }
    Byte(pattern_[at]);
    return at + 1;
  }

  bool Afternoon() { return Time().hour >= 12; }

  // A literal's double-byte characters are copied one at a time, each run of single-byte
  // characters as one block; the buffer cuts where the room ends, always between characters.
  // Returns where the walk goes on.
  std::size_t Literal(std::size_t open) {
    StampBuffer& out = rendering_.out;
    const char quote = pattern_[open];
    std::size_t at = open + 1;
    while (at < pattern_.size() && pattern_[at] != quote) {
      if (system_.IsLeadByte(static_cast<unsigned char>(pattern_[at]))) {
        // The second byte of a double-byte character never closes the literal; a lead byte
        // that ends the pattern is copied alone.
        if (CharacterWidth(pattern_, at, system_) == 1) {
          out.Append(pattern_[at]);
          return pattern_.size();
        }
        out.Append(pattern_[at], pattern_[at + 1]);
        at += 2;
      } else {
        const std::size_t runEnd = SingleByteRunEnd(pattern_, at + 1, quote, system_);
        out.AppendSingleBytes(pattern_.substr(at, runEnd - at));
        at = runEnd;
      }
    }
    return at < pattern_.size() ? at + 1 : at;
  }

  void EraName(std::size_t count) {
    const std::optional<std::string> name = rendering_.context.calendar.Query(Date().date, "gg");
    if (!name || name->empty()) return;
    std::string_view text = *name;
    if (count == 1 && system_.primaryLanguage == kLangJapanese) {
      text = text.substr(0, CharacterWidth(text, 0, system_));
    } else if (count == 1 && system_.primaryLanguage == kLangChinese &&
               system_.subLanguage == kSubLangChineseTraditional) {
      // A four-character name keeps its last two characters.
      std::size_t starts[5] = {};
      std::size_t characters = 0;
      for (std::size_t at = 0; at < text.size() && characters < 5;
           at += CharacterWidth(text, at, system_)) {
        starts[characters++] = at;
      }
      if (characters == 4) text = text.substr(starts[2]);
    }
    Text(text);
  }

  void EraYear(std::size_t count) {
    const std::optional<std::string> year =
        rendering_.context.calendar.Query(Date().date, count <= 2 ? "yy" : "yyyy");
    if (!year) return;
    std::string_view text = *year;
    if (count == 1 && !text.empty() && text.front() == '0') text.remove_prefix(1);
    Text(text);
  }

  Rendering& rendering_;
  const FormatSettings& settings_;
  const SystemLocale& system_;
  std::string_view pattern_;
  char lastLetter_ = 0;
  bool twelveHour_ = false;
  std::optional<Dated> date_;
  std::optional<TimeOfDay> time_;
};

// A pattern ends at its end or at its first NUL.
std::string_view UpToNul(std::string_view pattern) { return pattern.substr(0, pattern.find('\0')); }

void Expand(Rendering& rendering, std::string_view pattern) {
  if (rendering.level > 0) pattern = UpToNul(pattern);
  if (pattern.empty() || rendering.level >= kMaxLevel) return;
  ++rendering.level;
  Expansion(rendering, pattern).Walk();
  --rendering.level;
}

}  // namespace

std::string RenderPattern(std::string_view pattern, Moment moment, const FormatContext& context) {
  Rendering rendering(moment, context);
  pattern = UpToNul(pattern);
  Expand(rendering, pattern.empty() ? std::string_view("C") : pattern);
  return rendering.out.Text();
}

}  // namespace koyomaru
