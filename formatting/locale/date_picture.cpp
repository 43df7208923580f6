/*
 * Rewrites a locale's date picture as a stamp pattern. The calendar type decides first whether g
 * and y letters become era tokens; failing that, the language decides whether g letters are
 * dropped, and otherwise the picture is copied unchanged.
 */
#include "formatting/locale/date_picture.h"

#include "base/ascii.h"
#include "formatting/locale/locale_source.h"

namespace koyomaru {
namespace {

// Whether the picture holds `run` copies of `letter` at `at`, ignoring ASCII case.
bool RunAt(std::string_view picture, std::size_t at, char letter, std::size_t run) {
  // `at` must not lie past the end, or the unsigned subtraction would wrap round.
  if (picture.size() - at < run) return false;
  for (std::size_t i = 0; i < run; ++i) {
    if (AsciiUpper(picture[at + i]) != letter) return false;
  }
  return true;
}

std::string ToEraTokens(std::string_view picture, const SystemLocale& system) {
  std::string pattern;
  std::size_t at = 0;
  while (at < picture.size()) {
    // A double-byte character is copied whole, so a second byte that equals G or Y isn't taken for
    // a letter.
    if (system.IsLeadByte(static_cast<unsigned char>(picture[at]))) {
      const std::size_t width = CharacterWidth(picture, at, system);
      pattern += picture.substr(at, width);
      at += width;
    } else if (RunAt(picture, at, 'G', 2)) {
      pattern += "ggg";
      // The longest run is tried first, so "yyyy" becomes one "ee" and not two. "gg yy/M/d"
      // becomes "ggg ee/M/d".
      at += 2;
    } else if (RunAt(picture, at, 'Y', 4)) {
      pattern += "ee";
      at += 4;
    } else if (RunAt(picture, at, 'Y', 2)) {
      pattern += "ee";
      at += 2;
    } else if (RunAt(picture, at, 'Y', 1)) {
      pattern += "e";
      at += 1;
    } else {
      pattern += picture[at];
      at += 1;
    }
  }
  return pattern;
}

std::string WithoutEraLetters(std::string_view picture, const SystemLocale& system) {
  std::string pattern;
  std::size_t at = 0;
  while (at < picture.size()) {
    const std::size_t width = CharacterWidth(picture, at, system);
    // Only single-byte g letters are dropped, in either case.
    if (width == 2 || AsciiUpper(picture[at]) != 'G') pattern += picture.substr(at, width);
    at += width;
  }
  return pattern;
}

}  // namespace

std::string TranslateDatePicture(std::string_view picture, int calendarType, int primaryLanguage,
                                 const SystemLocale& system) {
  if (calendarType == kCalendarJapan || calendarType == kCalendarTaiwan ||
      calendarType == kCalendarKorea) {
    return ToEraTokens(picture, system);
  }
  if (primaryLanguage == kLangChinese || primaryLanguage == kLangJapanese ||
      primaryLanguage == kLangKorean) {
    return WithoutEraLetters(picture, system);
  }
  return std::string(picture);
}

}  // namespace koyomaru
