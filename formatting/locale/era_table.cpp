/*
 * Finds the latest era that has begun by a date and writes its name, or the year counted from its
 * start, through CopyAnswer, so a date that no era covers and a buffer that is too small both give
 * 0.
 */
#include "formatting/locale/era_table.h"

#include <charconv>
#include <tuple>

#include "formatting/locale/locale_source.h"

namespace koyomaru {
namespace {

bool Before(const CivilDate& a, const CivilDate& b) {
  return std::tie(a.year, a.month, a.day) < std::tie(b.year, b.month, b.day);
}

int YearText(int year, bool twoDigits, std::span<char> buffer) {
  char digits[16];
  char* end = std::to_chars(digits, digits + sizeof digits, year).ptr;
  std::string_view text(digits, end - digits);
  if (twoDigits && text.size() < 2) {
    const char padded[] = {'0', digits[0]};
    return CopyAnswer(std::string_view(padded, 2), buffer);
  }
  return CopyAnswer(text, buffer);
}

}  // namespace

int EraTable::Render(const CivilDate& date, std::string_view picture,
                     std::span<char> buffer) const {
  // From the latest era back: the dates asked about are nearly always in it.
  auto era = eras_.rbegin();
  while (era != eras_.rend() && Before(date, era->first)) ++era;
  if (era == eras_.rend()) return 0;
  if (picture == "gg") return CopyAnswer(era->name, buffer);
  // The calendar year in which the era begins counts as 1: with an era from 2019-05-01, a date in
  // 2024 gives 6, so "06" for "yy" and "6" for "yyyy".
  const int year = date.year - era->first.year + 1;
  if (picture == "yy") return YearText(year, true, buffer);
  if (picture == "yyyy") return YearText(year, false, buffer);
  return 0;
}

}  // namespace koyomaru
