#pragma once

// What the pattern fuzzers make of their input: the first eight bytes pick a moment between
// 0001-01-01 and 9999-12-31 to the millisecond, the ninth holds option bits, the rest is the
// pattern. The options choose the settings and the system the pattern is rendered on, the same
// for every target, so that one input means the same in each:
//   1   Japanese markers, names and compound patterns (午前, 水曜日, the months 1月 to 12月, a
//       long date with 年月日, a short time with a/p) instead of the built-in English ones
//   2   a Japanese system, else a Chinese one
//   4   with 2 clear: traditional Chinese, else simplified
//   32  the separators of another locale ("-" and "."), which the stamp takes in with the bytes
//       around them
// Bits 8, 16 and 64 are left to the targets (the formatter's choice of calendar and style).
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "base/system_locale.h"
#include "calendar/moment.h"
#include "formatting/format_settings.h"

namespace koyomaru {

struct FuzzInput {
  Moment moment;
  std::uint8_t options;
  std::string_view pattern;
  FormatSettings settings;
  SystemLocale system;
};

// Texts of code page 932 written out: the fuzz build keeps literals in UTF-8.
inline FormatSettings FuzzFormatSettings(std::uint8_t options) {
  FormatSettings settings;
  if (options & 1) {
    settings.timeAmString = "\x8C\xDF\x91\x4F";             // 午前
    settings.longDayNames[3] = "\x90\x85\x97\x6A\x93\xFA";  // 水曜日
    settings.longDatePattern = "yyyy'\x94\x4E'M'\x8C\x8E'd'\x93\xFA'";
    settings.shortTimePattern = "h:mm a/p";
    for (int month = 1; month <= 12; ++month) {
      settings.shortMonthNames[month - 1] = std::to_string(month) + "\x8C\x8E";  // 月
      settings.longMonthNames[month - 1] = settings.shortMonthNames[month - 1];
    }
  }
  if (options & 32) {
    settings.dateSeparator = '-';
    settings.timeSeparator = '.';
  }
  return settings;
}

inline SystemLocale FuzzSystemLocale(std::uint8_t options) {
  SystemLocale system;
  system.leadBytes = Cp932LeadBytes();
  system.primaryLanguage = (options & 2) ? kLangJapanese : kLangChinese;
  system.subLanguage = (options & 4) ? kSubLangChineseTraditional : 2;
  return system;
}

// Nothing when the input is too short to hold the moment and the options.
inline std::optional<FuzzInput> DecodeFuzzInput(const std::uint8_t* data, std::size_t size) {
  constexpr std::size_t kHeader = 9;
  if (size < kHeader) return std::nullopt;
  std::uint64_t raw = 0;
  std::memcpy(&raw, data, sizeof raw);

  constexpr std::int64_t kFirstDay = -693593;  // 0001-01-01
  constexpr std::int64_t kDays = 3'652'059;    // to 9999-12-31
  constexpr std::int64_t kMillisecondsPerDay = 86'400'000;
  const auto ms =
      static_cast<std::int64_t>(raw % static_cast<std::uint64_t>(kDays * kMillisecondsPerDay));
  const Moment moment = static_cast<double>(kFirstDay + ms / kMillisecondsPerDay) +
                        static_cast<double>(ms % kMillisecondsPerDay) / kMillisecondsPerDay;
  const std::string_view pattern(reinterpret_cast<const char*>(data + kHeader), size - kHeader);
  const std::uint8_t options = data[8];
  return FuzzInput{moment, options, pattern, FuzzFormatSettings(options),
                   FuzzSystemLocale(options)};
}

}  // namespace koyomaru
