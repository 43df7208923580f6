#pragma once

// What the pattern fuzzers make of their input: the first eight bytes pick a moment between
// 0001-01-01 and 9999-12-31 to the millisecond, the ninth holds option bits, the rest is the
// pattern.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <optional>
#include <string_view>

#include "formatting/moment.h"

namespace koyomaru {

struct FuzzInput {
  Moment moment;
  std::uint8_t options;
  std::string_view pattern;
};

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
  return FuzzInput{moment, data[8], pattern};
}

}  // namespace koyomaru
