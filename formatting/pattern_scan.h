#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "base/ascii.h"
#include "base/system_locale.h"

namespace koyomaru {

// Helpers of the pattern walk that only look at the pattern's bytes.

// What the walk does with a byte that is not a lead byte.
enum class ByteRole : std::uint8_t {
  kCopy,           // copied; not a letter, so the last letter stays
  kCopyLetter,     // a letter without a meaning: copied, and it becomes the last letter
  kRunToken,       // a letter of kTokenLetters, in either case
  kMarker,         // a: the am/pm family or a day name
  kDateSeparator,  // "/"
  kTimeSeparator,  // ":"
  kQuote,          // a double quote or an apostrophe opens a literal
};

// What a run of one token letter stands for. The walk turns an "m" right after an hour into a
// minute. An enumerator without a case in the walk's switch does not build (-Wswitch), so a
// letter cannot fall into another letter's meaning.
enum class RunToken : std::uint8_t {
  kYear,
  kMonth,
  kMinute,
  kDay,
  kHour,
  kSecond,
  kTime,
  kDateAndTime,
  kEraName,
  kEraYear,
};

struct TokenLetter {
  char letter;  // upper case; the lower-case letter means the same
  RunToken token;
};

inline constexpr TokenLetter kTokenLetters[] = {
    {'Y', RunToken::kYear},    {'M', RunToken::kMonth},       {'N', RunToken::kMinute},
    {'D', RunToken::kDay},     {'H', RunToken::kHour},        {'S', RunToken::kSecond},
    {'T', RunToken::kTime},    {'C', RunToken::kDateAndTime}, {'G', RunToken::kEraName},
    {'E', RunToken::kEraYear},
};

struct ByteClass {
  ByteRole role = ByteRole::kCopy;
  char letter = 0;                   // the upper-case letter, for ASCII letters
  RunToken token = RunToken::kYear;  // for ByteRole::kRunToken alone
};

constexpr std::array<ByteClass, 256> kByteClasses = [] {
  std::array<ByteClass, 256> classes{};
  for (int byte = 'A'; byte <= 'Z'; ++byte) {
    const ByteRole role = byte == 'A' ? ByteRole::kMarker : ByteRole::kCopyLetter;
    classes[byte] = ByteClass{role, static_cast<char>(byte)};
  }
  for (const TokenLetter& token : kTokenLetters) {
    classes[static_cast<unsigned char>(token.letter)] =
        ByteClass{ByteRole::kRunToken, token.letter, token.token};
  }
  for (int byte = 'A'; byte <= 'Z'; ++byte) classes[byte - 'A' + 'a'] = classes[byte];
  classes['/'].role = ByteRole::kDateSeparator;
  classes[':'].role = ByteRole::kTimeSeparator;
  classes['"'].role = ByteRole::kQuote;
  classes['\''].role = ByteRole::kQuote;
  return classes;
}();

// The byte at `at` and every directly following byte of the same value.
inline std::size_t RunLength(std::string_view pattern, std::size_t at) {
  std::size_t end = at + 1;
  while (end < pattern.size() && pattern[end] == pattern[at]) ++end;
  return end - at;
}

// The texts that an "a" may begin, compared without regard to ASCII case, first match wins.
enum class Marker : std::uint8_t {
  kNone,
  kAmPmSlash,  // AM/PM
  kAP,         // A/P
  kAmPm,       // AMPM: the markers of the format settings
  kLongDay,    // AAAA
  kShortDay,   // AAA
};

// The byte at `at` in upper case for ASCII letters, or NUL past the end (a walked pattern never
// holds a NUL: it ends at its first).
inline char UpperAt(std::string_view pattern, std::size_t at) {
  if (at >= pattern.size()) return '\0';
  return AsciiUpper(pattern[at]);
}

// The byte after the "a" tells the texts apart, and each is then compared byte by byte.
inline Marker MarkerAt(std::string_view pattern, std::size_t at) {
  const auto upper = [&](std::size_t offset) { return UpperAt(pattern, at + offset); };
  switch (upper(1)) {
    case 'M':
      if (upper(2) == '/') {
        return upper(3) == 'P' && upper(4) == 'M' ? Marker::kAmPmSlash : Marker::kNone;
      }
      return upper(2) == 'P' && upper(3) == 'M' ? Marker::kAmPm : Marker::kNone;
    case '/':
      return upper(2) == 'P' ? Marker::kAP : Marker::kNone;
    case 'A':
      if (upper(2) != 'A') return Marker::kNone;
      return upper(3) == 'A' ? Marker::kLongDay : Marker::kShortDay;
    default:
      return Marker::kNone;
  }
}

// Whether an am/pm marker ("AM/PM", "A/P", "AMPM") follows before the next "h" or the next
// other "a" outside quotes, looking from `from` on; decides the 12-hour form of an hour. Both
// quote characters flip the same in-quotes flag, whichever of them opened.
inline bool MarkerAhead(std::string_view pattern, std::size_t from, const SystemLocale& system) {
  bool inQuotes = false;
  std::size_t at = from;
  while (at < pattern.size()) {
    const auto byte = static_cast<unsigned char>(pattern[at]);
    if (system.IsLeadByte(byte)) {
      at += CharacterWidth(pattern, at, system);
      continue;
    }
    const ByteClass& byteClass = kByteClasses[byte];
    if (byteClass.letter == 'H') return false;
    if (byteClass.role == ByteRole::kQuote) {
      inQuotes = !inQuotes;
    } else if (byteClass.role == ByteRole::kMarker && !inQuotes) {
      const Marker marker = MarkerAt(pattern, at);
      return marker == Marker::kAmPmSlash || marker == Marker::kAP || marker == Marker::kAmPm;
    }
    ++at;
  }
  return false;
}

// The position of the quote that closes the literal opened at `open`, or the pattern's size.
// The second byte of a double-byte character never closes it.
inline std::size_t LiteralEnd(std::string_view pattern, std::size_t open,
                              const SystemLocale& system) {
  const char quote = pattern[open];
  std::size_t at = open + 1;
  while (at < pattern.size() && pattern[at] != quote) at += CharacterWidth(pattern, at, system);
  return at;
}

}  // namespace koyomaru
