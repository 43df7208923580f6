/*
 * Splits an ICU pattern into fields and literal stretches, and reads three things off the pieces:
 * a date picture, the date separator and the facts of a clock. Pieces does the splitting for all
 * three functions, so they agree on what is quoted. Its result never holds two literal pieces in a
 * row, which lets SeparatorOf and ClockFactsOf take a single piece as the whole text between two
 * fields.
 */
#include "formatting/locale/icu_pattern.h"

#include <vector>

namespace koyomaru {
namespace {

// One field (a run of a pattern letter) or one stretch of literal text.
struct Piece {
  char16_t letter = 0;  // 0 for literal text
  int count = 0;
  icu::UnicodeString text;  // the literal as the pattern writes it, quotes included
};

bool IsPatternLetter(char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); }

std::vector<Piece> Pieces(const icu::UnicodeString& pattern) {
  std::vector<Piece> pieces;
  const int32_t length = pattern.length();
  int32_t at = 0;
  while (at < length) {
    const char16_t c = pattern.charAt(at);
    if (IsPatternLetter(c)) {
      int32_t end = at;
      while (end < length && pattern.charAt(end) == c) ++end;
      pieces.push_back(Piece{c, static_cast<int>(end - at), {}});
      at = end;
      continue;
    }
    int32_t end = at + 1;
    if (c == u'\'') {
      // A quoted stretch; '' inside it is one apostrophe.
      while (end < length) {
        if (pattern.charAt(end) == u'\'') {
          if (end + 1 < length && pattern.charAt(end + 1) == u'\'') {
            end += 2;
            continue;
          }
          ++end;
          break;
        }
        ++end;
      }
    }
    // Joining neighbouring literals makes d 'de' MMMM three pieces, with the space, the quoted
    // word and the second space in the middle one.
    if (pieces.empty() || pieces.back().letter != 0) pieces.push_back(Piece{});
    pieces.back().text.append(pattern, at, end - at);
    at = end;
  }
  return pieces;
}

icu::UnicodeString Repeated(char16_t letter, int count) {
  icu::UnicodeString text;
  for (int i = 0; i < count; ++i) text.append(letter);
  return text;
}

icu::UnicodeString PictureField(const Piece& field) {
  switch (field.letter) {
    case u'G':
      return u"gg";
    case u'y':
    case u'Y':
    case u'u':
      // A single y in ICU prints the full year, so only yy stays short.
      return field.count == 2 ? u"yy" : u"yyyy";
    case u'M':
    case u'L':
      return Repeated(u'M', field.count < 4 ? field.count : 4);
    case u'd':
      return Repeated(u'd', field.count < 2 ? field.count : 2);
    case u'E':
    case u'c':
    case u'e':
      return field.count >= 4 ? u"dddd" : u"ddd";
    default:
      return {};
  }
}

bool IsHour(char16_t letter) {
  return letter == u'H' || letter == u'k' || letter == u'h' || letter == u'K';
}

}  // namespace

// For example, "EEEE, MMMM d, y" becomes "dddd, MMMM d, yyyy".
icu::UnicodeString DatePictureOf(const icu::UnicodeString& pattern) {
  icu::UnicodeString picture;
  for (const Piece& piece : Pieces(pattern)) {
    picture.append(piece.letter == 0 ? piece.text : PictureField(piece));
  }
  return picture;
}

icu::UnicodeString SeparatorOf(const icu::UnicodeString& pattern) {
  const std::vector<Piece> pieces = Pieces(pattern);
  bool afterField = false;
  for (const Piece& piece : pieces) {
    if (piece.letter != 0) {
      // Two fields that touch have no separator, so the answer is empty; literal text before the
      // first field is passed over.
      if (afterField) return {};
      afterField = true;
    } else if (afterField) {
      return piece.text;
    }
  }
  return {};
}

ClockFacts ClockFactsOf(const icu::UnicodeString& timePattern) {
  ClockFacts facts;
  bool markerSeen = false;
  const std::vector<Piece> pieces = Pieces(timePattern);
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const Piece& piece = pieces[i];
    if (piece.letter == u'a' || piece.letter == u'b' || piece.letter == u'B') markerSeen = true;
    if (IsHour(piece.letter)) {
      facts.twentyFourHour = piece.letter == u'H' || piece.letter == u'k';
      facts.leadingZero = piece.count >= 2;
      // Only a marker met before the hour counts, since the loop ends at the hour: "ah:mm" gives
      // true, "h:mm a" false.
      facts.markerFirst = markerSeen;
      if (i + 1 < pieces.size() && pieces[i + 1].letter == 0) facts.separator = pieces[i + 1].text;
      break;
    }
  }
  return facts;
}

}  // namespace koyomaru
