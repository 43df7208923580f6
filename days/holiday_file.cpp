/*
 * Turns the bytes of a holiday list into Holiday records in date order and looks them up by year.
 * ParseHolidayFile settles the encoding for the whole text, reads it row by row, then sorts the
 * rows and checks for repeated days before it builds a HolidayFile. The first row refused ends the
 * parse with a message and no file. HolidayFile's constructor derives the covered years, and its
 * lookups are binary searches, so they depend on that date order.
 */
#include "days/holiday_file.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "base/ascii.h"
#include "base/cp932_text.h"
#include "calendar/civil_days.h"
#include "calendar/day_bounds.h"

namespace koyomaru {

namespace {

constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// Whether the bytes are well-formed UTF-8 (no overlong forms, no surrogates). A Shift_JIS text
// with Japanese in it practically never is.
bool IsUtf8(std::string_view bytes) {
  std::size_t i = 0;
  while (i < bytes.size()) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    std::size_t length = 0;
    std::uint32_t minimum = 0;
    if (lead < 0x80) {
      ++i;
      continue;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
      length = 2;
      minimum = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
      length = 3;
      minimum = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
      length = 4;
      minimum = 0x10000;
    } else {
      return false;
    }
    if (i + length > bytes.size()) return false;
    // Keeps the lead byte's payload bits: the mask is 0x1F, 0x0F or 0x07 for a length of 2, 3 or
    // 4. E6 97 A5 starts from 6, grows to 0x197 and ends as 0x65E5, which is 日.
    std::uint32_t code = lead & (0xFF >> (length + 1));
    for (std::size_t k = 1; k < length; ++k) {
      const auto trail = static_cast<unsigned char>(bytes[i + k]);
      if ((trail & 0xC0) != 0x80) return false;
      code = code << 6 | (trail & 0x3F);
    }
    // The minimum catches overlong forms: E0 80 80 decodes to 0, below 0x800. A lead of F4 can
    // still pass the Unicode limit, as F4 90 80 80 gives 0x110000.
    if (code < minimum || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return false;
    i += length;
  }
  return true;
}

std::string_view Unquoted(std::string_view field) {
  // A lone quote is shorter than two characters and stays as it is.
  if (field.size() >= 2 && field.front() == '"' && field.back() == '"') {
    return field.substr(1, field.size() - 2);
  }
  return field;
}

// A number of one to four digits, which no field of a date goes past.
std::optional<int> FieldNumber(std::string_view text) {
  const std::optional<std::int64_t> value = AsciiNumber(text, 9999);
  // Leading zeros leave a value small, so the length is checked too: 00007 is refused.
  if (!value || text.size() > 4) return std::nullopt;
  return static_cast<int>(*value);
}

// yyyy/m/d or yyyy-m-d.
std::optional<std::int64_t> DayOfDateField(std::string_view field) {
  const std::size_t first = field.find_first_of("/-");
  if (first == std::string_view::npos) return std::nullopt;
  // The second separator must equal the first, so 2026/5-3 is no date.
  const std::size_t second = field.find(field[first], first + 1);
  if (second == std::string_view::npos) return std::nullopt;
  const std::optional<int> year = FieldNumber(field.substr(0, first));
  const std::optional<int> month = FieldNumber(field.substr(first + 1, second - first - 1));
  const std::optional<int> day = FieldNumber(field.substr(second + 1));
  if (!year || !month || !day) return std::nullopt;
  const CivilDate date{*year, *month, *day};
  if (!IsWithinDayBounds(date)) return std::nullopt;
  return DayNumberOf(date);
}

int YearOf(std::int64_t day) { return CivilDateOf(day).year; }

ParsedHolidayFile Refused(int line, std::string_view what) {
  return ParsedHolidayFile{
      std::nullopt, "祝日ファイルの" + std::to_string(line) + "行目: " + std::string(what), line};
}

}  // namespace

HolidayFile::HolidayFile(std::vector<Holiday> holidays) : holidays_(std::move(holidays)) {
  for (const Holiday& holiday : holidays_) {
    const int year = YearOf(holiday.day);
    // Comparing with the last year alone is enough only because the holidays come in date order;
    // it leaves years_ ascending without repeats, as Covers needs.
    if (years_.empty() || years_.back() != year) years_.push_back(year);
  }
}

bool HolidayFile::Covers(int year) const {
  return std::binary_search(years_.begin(), years_.end(), year);
}

std::vector<Holiday> HolidayFile::HolidaysOf(int year) const {
  const std::int64_t first = DayNumberOf(CivilDate{year, 1, 1});
  const std::int64_t last = DayNumberOf(CivilDate{year, 12, 31});
  const auto begin = std::lower_bound(holidays_.begin(), holidays_.end(), first, Holiday::ByDay{});
  // A year with no listed day gives an empty range here, and so an empty list.
  const auto end = std::upper_bound(begin, holidays_.end(), last, Holiday::ByDay{});
  return std::vector<Holiday>(begin, end);
}

ParsedHolidayFile ParseHolidayFile(std::string_view bytes) {
  bool utf8 = bytes.starts_with(kUtf8ByteOrderMark);
  // Left in place, the mark would stick to the first row's date, and the row would be passed over
  // as a header.
  if (utf8) bytes.remove_prefix(kUtf8ByteOrderMark.size());
  utf8 = utf8 || IsUtf8(bytes);

  struct Row {
    Holiday holiday;
    int line;
  };
  std::vector<Row> rows;
  int line = 0;
  std::size_t at = 0;
  while (at < bytes.size()) {
    const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
    const std::string_view row = TrimBlanks(bytes.substr(at, end - at));
    at = end + 1;
    ++line;
    if (row.empty()) continue;

    const std::size_t comma = row.find(',');
    const std::string_view dateField =
        TrimBlanks(Unquoted(TrimBlanks(row.substr(0, std::min(comma, row.size())))));
    const std::optional<std::int64_t> day = DayOfDateField(dateField);
    if (!day) {
      // Blank lines count too, so a header below a blank line is refused.
      if (line == 1) continue;  // the header: 国民の祝日・休日月日,国民の祝日・休日名称
      return Refused(line, "日付が yyyy/m/d の形で書かれていません");
    }
    if (comma == std::string_view::npos) return Refused(line, "日付の後に「,名称」がありません");
    const std::string_view nameField = Unquoted(TrimBlanks(row.substr(comma + 1)));
    if (nameField.empty()) return Refused(line, "祝日の名称が空です");
    // The row was split at its first comma without regard to quotes, so a name holding a comma is
    // refused even when quoted.
    if (nameField.find(',') != std::string_view::npos) {
      return Refused(line, "列が多すぎます（日付と名称の二つだけです）");
    }
    std::string name =
        utf8 ? Cp932FromUtf16(Utf16FromUtf8(nameField)).bytes : std::string(nameField);
    rows.push_back(Row{Holiday{*day, std::move(name)}, line});
  }

  std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) {
    return Holiday::ByDay{}(a.holiday, b.holiday);
  });
  std::vector<Holiday> holidays;
  holidays.reserve(rows.size());
  for (Row& row : rows) {
    if (!holidays.empty() && holidays.back().day == row.holiday.day) {
      return Refused(row.line, "同じ日がもう一度書かれています");
    }
    holidays.push_back(std::move(row.holiday));
  }
  return ParsedHolidayFile{HolidayFile(std::move(holidays)), {}, 0};
}

}  // namespace koyomaru
