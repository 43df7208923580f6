// Renders arbitrary patterns for arbitrary moments between 0001-01-01 and 9999-12-31 on a
// code page 932 system and checks what every stamp promises: the same bytes as the slow
// formatter that follows the rules step by step, at most 256 bytes, and no first half of a
// double-byte character at its end unless the pattern itself ends that way inside an open
// literal. One kept pattern is compiled again for every input, as the menu's are when the
// settings change.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "formatting/pattern_formatter.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/slow_formatter.h"

namespace {

using koyomaru::CalendarService;
using koyomaru::CivilDate;
using koyomaru::SystemLocale;

// 平成 and 10 in code page 932, written out: the fuzz build keeps literals in UTF-8. The
// answers never change, so a kept pattern may keep them for the day when told it may.
class FixedEraCalendar final : public CalendarService {
 public:
  explicit FixedEraCalendar(bool keptForTheDay) : keptForTheDay_(keptForTheDay) {}

  std::optional<std::string> Query(const CivilDate&, std::string_view picture) override {
    if (picture == "gg") return std::string("\x95\xBD\x90\xAC");
    return std::string(picture == "yy" ? "05" : "5");
  }
  std::optional<std::uint64_t> AnswersKey() override {
    return keptForTheDay_ ? std::optional<std::uint64_t>(0) : std::nullopt;
  }

 private:
  bool keptForTheDay_;
};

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
  const auto& [moment, options, pattern, settings, system] = *input;

  FixedEraCalendar era((options & 16) != 0);
  koyomaru::FailingCalendarService failing;
  CalendarService& calendar = (options & 8) ? static_cast<CalendarService&>(era) : failing;
  const koyomaru::FormatContext context{settings, system, calendar};

  static koyomaru::StampPattern kept;
  static std::string stamp;
  kept.Set(pattern, system);
  kept.RenderInto(stamp, moment, context);
  if (stamp != koyomaru::fuzz::SlowFormatter(moment, context).Render(pattern)) std::abort();
  if (stamp.size() > koyomaru::kMaxStampBytes) std::abort();
  if (EndsWithLoneLead(stamp, system) && !EndsInOpenLiteralOnLoneLead(pattern, system)) {
    std::abort();
  }
  return 0;
}
