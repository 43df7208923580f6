/*
 * Builds a holiday calendar from two independent sources, a holidays file and the closed days
 * written in the settings. The file's name is decoded, resolved to a path, read and parsed; a
 * failure at the reading or parsing step adds one finding and leaves an empty optional. The closed
 * days are parsed either way, and both results are then moved into the calendar.
 */
#include "settings/load_holiday_calendar.h"

#include <optional>
#include <string_view>
#include <utility>

#include "base/ascii.h"
#include "base/cp932_text.h"
#include "base/path_text.h"
#include "days/holiday_file.h"
#include "days/own_closed_days.h"
#include "settings/file_bytes.h"

namespace koyomaru {
namespace {

std::optional<HolidayFile> ReadHolidayFile(std::string_view name,
                                           const std::filesystem::path& settingsFolder,
                                           std::vector<std::string>& findings) {
  // The name is the settings file's text, code page 932; the path keeps whatever it names.
  const std::filesystem::path given(Utf16FromCp932(name));
  // With a settings folder of C:\app, "h.csv" becomes C:\app\h.csv, while "D:\h.csv" is used
  // unchanged.
  const std::filesystem::path path = given.is_absolute() ? given : settingsFolder / given;
  const FileBytes read = ReadFileBytes(path);
  if (read.state != FileBytes::State::kRead) {
    findings.push_back(
        "祝日ファイル " + PathText(path) +
        (read.state == FileBytes::State::kMissing ? " が見つかりません" : " を読めません"));
    return std::nullopt;
  }
  ParsedHolidayFile parsed = ParseHolidayFile(read.bytes);
  if (!parsed.file) {
    findings.push_back(PathText(path) + ": " + parsed.error);
    return std::nullopt;
  }
  return std::move(parsed.file);
}

}  // namespace

LoadedHolidayCalendar LoadHolidayCalendar(const HolidaySettings& settings,
                                          const std::filesystem::path& settingsFolder) {
  std::vector<std::string> findings;
  HolidayFile file;
  // A blank name means no holidays file is wanted, so it adds no finding; a failed read leaves
  // `file` default-constructed.
  if (const std::string_view name = TrimBlanks(settings.file); !name.empty()) {
    if (std::optional<HolidayFile> read = ReadHolidayFile(name, settingsFolder, findings)) {
      file = std::move(*read);
    }
  }
  ParsedOwnClosedDays parsed = ParseOwnClosedDays(settings.closed);
  // An error does not discard `parsed.days`, which goes into the calendar below regardless.
  if (!parsed.error.empty()) findings.push_back(std::move(parsed.error));
  return LoadedHolidayCalendar{HolidayCalendar(std::move(file), std::move(parsed.days)),
                               std::move(findings)};
}

}  // namespace koyomaru
