#include "formatting/styled_digits.h"

#include <array>

#include "base/ascii.h"

namespace koyomaru {
namespace {

using Characters = std::array<std::string_view, 10>;

constexpr Characters kFullWidthDigits = {"０", "１", "２", "３", "４",
                                         "５", "６", "７", "８", "９"};
constexpr Characters kKanjiDigits = {"〇", "一", "二", "三", "四", "五", "六", "七", "八", "九"};
// The family-register rules write 壱 弐 参 for the digits that a stroke turns into another.
constexpr Characters kDaijiDigits = {"〇", "壱", "弐", "参", "四", "五", "六", "七", "八", "九"};

struct KanjiNumerals {
  const Characters& digits;
  std::string_view ten;
};

constexpr KanjiNumerals kKanji{kKanjiDigits, "十"};
constexpr KanjiNumerals kDaiji{kDaijiDigits, "拾"};

constexpr unsigned kMaxPositional = 9999;

// The digits of `number`, at least `minDigits` of them, into the end of `buffer`.
std::string_view AsciiDigits(unsigned number, std::size_t minDigits, std::array<char, 16>& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  for (unsigned rest = number; rest != 0 || first == end; rest /= 10) {
    *--first = static_cast<char>('0' + rest % 10);
  }
  while (end - first < static_cast<std::ptrdiff_t>(minDigits) && first != buffer.data()) {
    *--first = '0';
  }
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

// 三, 十, 十二, 二十四, 百五, 二千二十六: a one before 十, 百 and 千 is left unsaid.
void AppendPositional(StampWriter& out, StampCursor& cursor, unsigned number,
                      const KanjiNumerals& kanji) {
  if (number == 0) return out.AppendCharacter(cursor, kanji.digits[0]);
  const std::string_view units[] = {"千", "百", kanji.ten};
  unsigned place = 1000;
  for (const std::string_view unit : units) {
    const unsigned digit = number / place % 10;
    if (digit > 1) out.AppendCharacter(cursor, kanji.digits[digit]);
    if (digit != 0) out.AppendCharacter(cursor, unit);
    place /= 10;
  }
  if (number % 10 != 0) out.AppendCharacter(cursor, kanji.digits[number % 10]);
}

// Each of the ASCII digits `digits` as the style writes a digit.
void AppendEachDigit(StampWriter& out, StampCursor& cursor, std::string_view digits,
                     DigitStyle style) {
  const Characters* characters = nullptr;
  switch (style) {
    case DigitStyle::kAscii:
      return out.Append(cursor, digits);
    case DigitStyle::kFullWidth:
      characters = &kFullWidthDigits;
      break;
    case DigitStyle::kKanji:
      characters = &kKanjiDigits;
      break;
    case DigitStyle::kDaiji:
      characters = &kDaijiDigits;
      break;
  }
  for (const char digit : digits) out.AppendCharacter(cursor, (*characters)[digit - '0']);
}

bool IsKanji(DigitStyle style) {
  return style == DigitStyle::kKanji || style == DigitStyle::kDaiji;
}

// A number of up to four digits, read as the style reads it; `digits` is its ASCII text with
// the padding it is written with.
void AppendNumber(StampWriter& out, StampCursor& cursor, unsigned number, std::string_view digits,
                  DigitStyle style, NumberReading reading) {
  if (IsKanji(style) && reading == NumberReading::kPositional && number <= kMaxPositional) {
    return AppendPositional(out, cursor, number, style == DigitStyle::kDaiji ? kDaiji : kKanji);
  }
  AppendEachDigit(out, cursor, digits, style);
}

}  // namespace

StampCursor AppendStyledNumber(StampWriter& out, StampCursor cursor, unsigned number,
                               std::size_t minDigits, DigitStyle style, NumberReading reading) {
  std::array<char, 16> buffer;
  AppendNumber(out, cursor, number, AsciiDigits(number, minDigits, buffer), style, reading);
  return cursor;
}

StampCursor AppendStyledText(StampWriter& out, StampCursor cursor, std::string_view text,
                             DigitStyle style, const SystemLocale& system) {
  if (style == DigitStyle::kAscii) {
    out.Append(cursor, text);
    return cursor;
  }
  std::size_t at = 0;
  while (at < text.size()) {
    // Up to the next digit that is a character of its own, not the second byte of one.
    std::size_t plain = at;
    while (plain < text.size() && !IsAsciiDigit(text[plain])) {
      plain += CharacterWidth(text, plain, system);
    }
    plain = std::min(plain, text.size());
    out.Append(cursor, text.substr(at, plain - at));
    const std::string_view digits = LeadingAsciiDigits(text.substr(plain));
    if (!digits.empty()) {
      // A run too long for a number is read digit by digit.
      const std::int64_t number = AsciiNumber(digits, kMaxPositional).value_or(kMaxPositional + 1);
      AppendNumber(out, cursor, static_cast<unsigned>(number), digits, style,
                   NumberReading::kPositional);
    }
    at = plain + digits.size();
  }
  return cursor;
}

}  // namespace koyomaru
