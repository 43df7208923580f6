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

using Numerals = std::array<Numeral, 100>;

// 0 to 99 read out: 〇, 三, 十, 十二, 二十四; a one before 十 is left unsaid.
constexpr Numerals PositionalNumerals(const KanjiNumerals& kanji) {
  Numerals numerals{};
  for (unsigned number = 0; number < 100; ++number) {
    Numeral& numeral = numerals[number];
    if (number == 0) numeral.Add(kanji.digits[0]);
    if (number / 10 > 1) numeral.Add(kanji.digits[number / 10]);
    if (number / 10 != 0) numeral.Add(kanji.ten);
    if (number % 10 != 0) numeral.Add(kanji.digits[number % 10]);
  }
  return numerals;
}

// 00 to 99 digit by digit: ０９, 二六.
constexpr Numerals DigitPairs(const Characters& digits) {
  Numerals numerals{};
  for (unsigned number = 0; number < 100; ++number) {
    numerals[number].Add(digits[number / 10]);
    numerals[number].Add(digits[number % 10]);
  }
  return numerals;
}

// 0 to 9 in one character, 10 to 99 in two.
constexpr Numerals Unpadded(const Characters& digits) {
  Numerals numerals = DigitPairs(digits);
  for (unsigned number = 0; number < 10; ++number) {
    numerals[number] = Numeral{};
    numerals[number].Add(digits[number]);
  }
  return numerals;
}

// Numbers of one or two digits are nearly all a stamp has, and the year is two pairs: looked up,
// they cost a copy each.
constexpr Numerals kKanjiPositional = PositionalNumerals(kKanji);
constexpr Numerals kDaijiPositional = PositionalNumerals(kDaiji);
constexpr Numerals kFullWidthPairs = DigitPairs(kFullWidthDigits);
constexpr Numerals kKanjiPairs = DigitPairs(kKanjiDigits);
constexpr Numerals kDaijiPairs = DigitPairs(kDaijiDigits);

constexpr SmallNumerals kFullWidthSmall = {Unpadded(kFullWidthDigits), kFullWidthPairs};
constexpr SmallNumerals kKanjiSmall = {kKanjiPositional, kKanjiPositional};
constexpr SmallNumerals kDaijiSmall = {kDaijiPositional, kDaijiPositional};

struct StyleDigits {
  const Characters* digits = nullptr;  // nothing for ASCII
  const Numerals* pairs = nullptr;
  const Numerals* positional = nullptr;  // nothing where padding is kept
  const KanjiNumerals* kanji = nullptr;
};

constexpr StyleDigits DigitsOf(DigitStyle style) {
  switch (style) {
    case DigitStyle::kAscii:
      break;
    case DigitStyle::kFullWidth:
      return StyleDigits{&kFullWidthDigits, &kFullWidthPairs, nullptr, nullptr};
    case DigitStyle::kKanji:
      return StyleDigits{&kKanjiDigits, &kKanjiPairs, &kKanjiPositional, &kKanji};
    case DigitStyle::kDaiji:
      return StyleDigits{&kDaijiDigits, &kDaijiPairs, &kDaijiPositional, &kDaiji};
  }
  return StyleDigits{};
}

// 百五, 二千二十六: above 99, as an era year of the Western era can be.
void AppendThousands(StampWriter& out, StampCursor& cursor, unsigned number,
                     const StyleDigits& style) {
  const unsigned hundreds = number / 100;
  const std::string_view units[] = {"千", "百"};
  unsigned place = 10;
  for (const std::string_view unit : units) {
    const unsigned digit = hundreds / place % 10;
    if (digit > 1) out.AppendDoubleBytes(cursor, (*style.digits)[digit]);
    if (digit != 0) out.AppendDoubleBytes(cursor, unit);
    place /= 10;
  }
  if (number % 100 != 0) out.AppendDoubleBytes(cursor, (*style.positional)[number % 100].Text());
}

// `digits`, ASCII digits, one by one as the style writes them.
void AppendEachDigit(StampWriter& out, StampCursor& cursor, std::string_view digits,
                     const StyleDigits& style) {
  if (style.digits == nullptr) return out.Append(cursor, digits);
  if (digits.size() == 2) {
    return out.AppendDoubleBytes(cursor,
                                 (*style.pairs)[(digits[0] - '0') * 10 + digits[1] - '0'].Text());
  }
  for (const char digit : digits) out.AppendDoubleBytes(cursor, (*style.digits)[digit - '0']);
}

void AppendNumber(StampWriter& out, StampCursor& cursor, unsigned number, std::size_t minDigits,
                  const StyleDigits& style, NumberReading reading) {
  if (style.positional != nullptr && reading == NumberReading::kPositional) {
    if (number < 100) return out.AppendDoubleBytes(cursor, (*style.positional)[number].Text());
    if (number <= kMaxPositional) return AppendThousands(out, cursor, number, style);
  }
  if (style.pairs != nullptr && number < 10000 && minDigits == 4) {
    out.AppendDoubleBytes(cursor, (*style.pairs)[number / 100].Text());
    return out.AppendDoubleBytes(cursor, (*style.pairs)[number % 100].Text());
  }
  std::array<char, 16> buffer;
  AppendEachDigit(out, cursor, DecimalDigits(number, minDigits, buffer), style);
}

}  // namespace

const SmallNumerals* SmallNumeralsOf(DigitStyle style) {
  switch (style) {
    case DigitStyle::kAscii:
      break;
    case DigitStyle::kFullWidth:
      return &kFullWidthSmall;
    case DigitStyle::kKanji:
      return &kKanjiSmall;
    case DigitStyle::kDaiji:
      return &kDaijiSmall;
  }
  return nullptr;
}

StampCursor AppendStyledNumber(StampWriter& out, StampCursor cursor, unsigned number,
                               std::size_t minDigits, DigitStyle style, NumberReading reading) {
  AppendNumber(out, cursor, number, minDigits, DigitsOf(style), reading);
  return cursor;
}

StampCursor AppendStyledText(StampWriter& out, StampCursor cursor, std::string_view text,
                             DigitStyle style, const SystemLocale& system) {
  const StyleDigits digitsOfStyle = DigitsOf(style);
  if (digitsOfStyle.digits == nullptr) {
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
    if (plain != at) out.Append(cursor, text.substr(at, plain - at));
    const std::string_view digits = LeadingAsciiDigits(text.substr(plain));
    if (!digits.empty()) {
      // A run too long for a number is read digit by digit, padding and all.
      const std::optional<std::int64_t> number = AsciiNumber(digits, kMaxPositional);
      if (number) {
        AppendNumber(out, cursor, static_cast<unsigned>(*number), digits.size(), digitsOfStyle,
                     NumberReading::kPositional);
      } else {
        AppendEachDigit(out, cursor, digits, digitsOfStyle);
      }
    }
    at = plain + digits.size();
  }
  return cursor;
}

}  // namespace koyomaru
