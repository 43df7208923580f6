#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace koyomaru {

// What a character of a date is, whatever its width or script: ２ and 二 and 2 are all the
// digit 2, ／ is /, 拾 is 十.
enum class DateUnitKind : std::uint8_t {
  kOther,
  kBlank,      // space, tab, full-width space
  kDigit,      // value 0-9: 0-9, ０-９, 〇-九, 壱 弐 参
  kTen,        // 十, 拾
  kSeparator,  // value '/', '-' or '.', in either width
  kYearMark,   // 年
  kMonthMark,  // 月
  kDayMark,    // 日
  kOpen,       // ( （
  kClose,      // ) ）
  kFirstYear,  // 元
  kLetter,     // value the lower-case ASCII letter, of either width
};

// One character of a code page 932 text.
struct DateUnit {
  std::uint16_t offset;  // of its first byte
  std::uint8_t size;     // 1 or 2 bytes
  DateUnitKind kind;
  char value;
};

// The characters at the front of `text`, as many as `units` holds; returns how many. A lead
// byte at the very end stands alone.
std::size_t DecodeDateUnits(std::string_view text, std::span<DateUnit> units);

}  // namespace koyomaru
