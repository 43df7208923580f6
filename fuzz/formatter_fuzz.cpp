// Renders arbitrary patterns for arbitrary moments between 0001-01-01 and 9999-12-31 on a
// code page 932 system, in any stamp style, and checks what every stamp promises: the same
// bytes as the slow formatter that follows the rules step by step, at most 256 bytes, and no
// first half of a double-byte character at its end unless the pattern itself ends that way
// inside an open literal. One kept pattern is compiled again for every input, as the menu's are
// when the settings change.
//
// With option bit 64 the byte after the options chooses the style, and the pattern follows it:
//   bits 0-1  the digits: ASCII, full-width, kanji, 大字
//   bit 2     元 for the first year of an era
//   bit 3     fiscal years, starting in the month of bits 4-7 (taken modulo 12, plus one)
// Without it the style is the plain one, as for every input before styles.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>

#include "calendar/civil_days.h"
#include "formatting/pattern_formatter.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/slow_formatter.h"

namespace {

using koyomaru::CalendarService;
using koyomaru::CivilDate;
using koyomaru::DigitStyle;
using koyomaru::StampStyle;
using koyomaru::SystemLocale;

// The Japanese eras from 明治 on, as Windows answers them: "yy" two digits, "yyyy" unpadded,
// nothing before 1868-09-08; names in code page 932, written out, since the fuzz build keeps
// literals in UTF-8. Their changes are where 元年 and fiscal years that began in the era before
// are decided. The answers for a day never change, so a kept pattern may keep them for the day
// when told it may.
class EraCalendar final : public CalendarService {
 public:
  explicit EraCalendar(bool keptForTheDay) : keptForTheDay_(keptForTheDay) {}

  std::optional<std::string> Query(const CivilDate& date, std::string_view picture) override {
    struct Era {
      CivilDate first;
      const char* name;
    };
    static constexpr Era kEras[] = {{{2019, 5, 1}, "\x97\xDF\x98\x61"},    // 令和
                                    {{1989, 1, 8}, "\x95\xBD\x90\xAC"},    // 平成
                                    {{1926, 12, 25}, "\x8F\xBA\x98\x61"},  // 昭和
                                    {{1912, 7, 30}, "\x91\xE5\x90\xB3"},   // 大正
                                    {{1868, 9, 8}, "\x96\xBE\x8E\xA1"}};   // 明治
    const auto era = std::find_if(std::begin(kEras), std::end(kEras), [&](const Era& e) {
      return DayNumberOf(date) >= DayNumberOf(e.first);
    });
    if (era == std::end(kEras)) return std::nullopt;
    const int year = date.year - era->first.year + 1;
    if (picture == "gg") return std::string(era->name);
    if (picture == "yyyy") return std::to_string(year);
    return std::string(year % 100 < 10 ? "0" : "") + std::to_string(year % 100);
  }
  std::optional<std::uint64_t> AnswersKey() override {
    return keptForTheDay_ ? std::optional<std::uint64_t>(0) : std::nullopt;
  }

 private:
  bool keptForTheDay_;
};

StampStyle StyleOf(std::uint8_t byte) {
  StampStyle style;
  style.digits = static_cast<DigitStyle>(byte & 3);
  style.gannen = (byte & 4) != 0;
  style.fiscalYear = (byte & 8) != 0;
  style.fiscalYearStart = (byte >> 4) % 12 + 1;
  return style;
}

bool IsLead(const SystemLocale& system, char byte) {
  return system.IsLeadByte(static_cast<unsigned char>(byte));
}

bool EndsWithLoneLead(std::string_view text, const SystemLocale& system) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (IsLead(system, text[at])) {
      if (at + 1 == text.size()) return true;
      at += 2;
    } else {
      ++at;
    }
  }
  return false;
}

// Whether the pattern ends inside a literal that was never closed, on a lead byte with no byte
// after it: the one way the pattern language itself appends half a character.
bool EndsInOpenLiteralOnLoneLead(std::string_view pattern, const SystemLocale& system) {
  pattern = pattern.substr(0, pattern.find('\0'));
  std::size_t at = 0;
  while (at < pattern.size()) {
    const char byte = pattern[at];
    if (IsLead(system, byte)) {
      at += 2;
    } else if (byte == '"' || byte == '\'') {
      std::size_t inside = at + 1;
      while (inside < pattern.size() && pattern[inside] != byte) {
        if (IsLead(system, pattern[inside]) && inside + 1 == pattern.size()) return true;
        inside += IsLead(system, pattern[inside]) ? 2 : 1;
      }
      at = inside + 1;
    } else {
      ++at;
    }
  }
  return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::optional<koyomaru::FuzzInput> input = koyomaru::DecodeFuzzInput(data, size);
  if (!input) return 0;
  const auto& [moment, options, stylePattern, settings, system] = *input;
  const bool styled = (options & 64) != 0 && !stylePattern.empty();
  const StampStyle style =
      styled ? StyleOf(static_cast<std::uint8_t>(stylePattern[0])) : StampStyle{};
  const std::string_view pattern = styled ? stylePattern.substr(1) : stylePattern;

  EraCalendar era((options & 16) != 0);
  koyomaru::FailingCalendarService failing;
  CalendarService& calendar = (options & 8) ? static_cast<CalendarService&>(era) : failing;
  const koyomaru::FormatContext context{settings, system, calendar};

  static koyomaru::StampPattern kept;
  static std::string stamp;
  kept.Set(pattern, system);
  kept.SetStyle(style);
  kept.RenderInto(stamp, moment, context);
  if (stamp != koyomaru::fuzz::SlowFormatter(moment, context, style).Render(pattern)) {
    std::abort();
  }
  if (stamp.size() > koyomaru::kMaxStampBytes) std::abort();
  // The fuzz build keeps the styles' own characters (０, 〇, 元) in UTF-8, whose bytes code page
  // 932 does not read as characters; that they are cut whole is held by the slow formatter,
  // which appends each as one.
  const bool ownCharacters = style.digits != DigitStyle::kAscii || style.gannen;
  if (!ownCharacters && EndsWithLoneLead(stamp, system) &&
      !EndsInOpenLiteralOnLoneLead(pattern, system)) {
    std::abort();
  }
  return 0;
}
