/*
 * Cuts a code page 932 text into characters and labels each with the part it can play in a date.
 * DecodeDateUnits walks the bytes, joins lead and trail bytes, and has each character classified
 * by its width. ASCII, full-width and kanji forms of the same digit, letter or separator get the
 * same kind and value, so the reader needs to know only one form.
 */
#include "reader/date_units.h"

#include <cstdint>

namespace koyomaru {
namespace {

// The gap from 0xA0 to 0xDF holds the half-width katakana, which are single bytes.
constexpr bool IsLeadByte(unsigned char byte) {
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFC);
}

// A double-byte character as one number, for a switch over the characters dates use. The
// codes are code page 932's, written out: the fuzzers' compiler keeps literals in UTF-8.
std::uint16_t CodeOf(std::string_view character) {
  // Needs two bytes. The casts to unsigned char keep bytes from 0x80 up from being sign-extended:
  // 0x94 and 0x4E give 0x944E, 年.
  return static_cast<std::uint16_t>(static_cast<unsigned char>(character[0]) << 8 |
                                    static_cast<unsigned char>(character[1]));
}

struct Classified {
  DateUnitKind kind;
  char value;
};

Classified ClassifySingle(char c) {
  if (c >= '0' && c <= '9') return {DateUnitKind::kDigit, static_cast<char>(c - '0')};
  if (c >= 'a' && c <= 'z') return {DateUnitKind::kLetter, c};
  if (c >= 'A' && c <= 'Z') return {DateUnitKind::kLetter, static_cast<char>(c - 'A' + 'a')};
  switch (c) {
    case ' ':
    case '\t':
      return {DateUnitKind::kBlank, c};
    case '/':
    case '-':
    case '.':
      return {DateUnitKind::kSeparator, c};
    case '(':
      return {DateUnitKind::kOpen, c};
    case ')':
      return {DateUnitKind::kClose, c};
    default:
      // Half-width katakana and a lead byte cut off at the end of the text land here too.
      return {DateUnitKind::kOther, c};
  }
}

Classified ClassifyDouble(std::uint16_t code) {
  constexpr std::uint16_t kFullZero = 0x824F;    // ０
  constexpr std::uint16_t kFullUpperA = 0x8260;  // Ａ
  constexpr std::uint16_t kFullLowerA = 0x8281;  // ａ
  if (code >= kFullZero && code <= kFullZero + 9) {
    // The full-width digits are consecutive codes: ５ is 0x8254, and 0x8254 - 0x824F gives 5.
    return {DateUnitKind::kDigit, static_cast<char>(code - kFullZero)};
  }
  if (code >= kFullUpperA && code < kFullUpperA + 26) {
    return {DateUnitKind::kLetter, static_cast<char>('a' + (code - kFullUpperA))};
  }
  if (code >= kFullLowerA && code < kFullLowerA + 26) {
    return {DateUnitKind::kLetter, static_cast<char>('a' + (code - kFullLowerA))};
  }
  switch (code) {
    case 0x815A:  // 〇
      return {DateUnitKind::kDigit, 0};
    case 0x88EA:  // 一
    case 0x88EB:  // 壱
      return {DateUnitKind::kDigit, 1};
    case 0x93F1:  // 二
    case 0x93F3:  // 弐
      return {DateUnitKind::kDigit, 2};
    case 0x8E4F:  // 三
    case 0x8E51:  // 参
      return {DateUnitKind::kDigit, 3};
    case 0x8E6C:  // 四
      return {DateUnitKind::kDigit, 4};
    case 0x8CDC:  // 五
      return {DateUnitKind::kDigit, 5};
    case 0x985A:  // 六
      return {DateUnitKind::kDigit, 6};
    case 0x8EB5:  // 七
      return {DateUnitKind::kDigit, 7};
    case 0x94AA:  // 八
      return {DateUnitKind::kDigit, 8};
    case 0x8BE3:  // 九
      return {DateUnitKind::kDigit, 9};
    case 0x8F5C:  // 十
    case 0x8F45:  // 拾
      // Kept apart from the digits because it multiplies what stands before it; the reader works
      // out the number.
      return {DateUnitKind::kTen, 10};
    case 0x815E:  // ／
      return {DateUnitKind::kSeparator, '/'};
    case 0x817C:  // －
      return {DateUnitKind::kSeparator, '-'};
    case 0x8144:  // ．
      return {DateUnitKind::kSeparator, '.'};
    case 0x944E:  // 年
      return {DateUnitKind::kYearMark, 0};
    case 0x8C8E:  // 月
      return {DateUnitKind::kMonthMark, 0};
    case 0x93FA:  // 日
      return {DateUnitKind::kDayMark, 0};
    case 0x8169:  // （
      return {DateUnitKind::kOpen, '('};
    case 0x816A:  // ）
      return {DateUnitKind::kClose, ')'};
    case 0x8140:  // 　
      return {DateUnitKind::kBlank, ' '};
    case 0x8CB3:  // 元
      return {DateUnitKind::kFirstYear, 1};
    default:
      // Era names and most weekday characters end up here; the reader recognizes them by comparing
      // the text at the unit's offset.
      return {DateUnitKind::kOther, 0};
  }
}

}  // namespace

std::size_t DecodeDateUnits(std::string_view text, std::span<DateUnit> units) {
  std::size_t count = 0;
  std::size_t at = 0;
  while (at < text.size() && count < units.size()) {
    const auto lead = static_cast<unsigned char>(text[at]);
    // A lead byte that is the last byte counts as a single character, so CodeOf never reads past
    // the end.
    const bool isDouble = IsLeadByte(lead) && at + 1 < text.size();
    const Classified classified =
        isDouble ? ClassifyDouble(CodeOf(text.substr(at, 2))) : ClassifySingle(text[at]);
    const std::uint8_t size = isDouble ? 2 : 1;
    // Offsets are stored in 16 bits, which limits the span a caller may pass; with 4096 units the
    // last one starts at byte 8190 at most.
    units[count++] =
        DateUnit{static_cast<std::uint16_t>(at), size, classified.kind, classified.value};
    // Stepping over the trail byte matters: that of 年, 0x4E, would otherwise be read as the letter
    // N.
    at += size;
  }
  return count;
}

}  // namespace koyomaru
