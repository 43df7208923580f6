// koyomaru-stamp: renders patterns, or the stamp menu of a settings file, as the tray program
// would, and prints one stamp a line; or lists a year's closed days.
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/cp932_text.h"
#include "base/errors.h"
#include "days/stamp_day.h"
#include "dialogs/version_line.h"
#include "formatting/local_clock.h"
#include "formatting/pattern_formatter.h"
#include "hotkey/stamp_keys.h"
#include "settings/calendar_settings.h"
#include "settings/file_bytes.h"
#include "settings/holiday_settings.h"
#include "settings/hotkey_settings.h"
#include "settings/load_holiday_calendar.h"
#include "settings/settings_file.h"
#include "settings/stamp_settings.h"
#include "stamp/stamp_arguments.h"
#include "stamp/stamp_check.h"
#include "stamp/stamp_dates.h"
#include "stamp/stamp_holidays.h"
#include "stamp/stamp_locale.h"
#include "stamp/stamp_menu_items.h"
#include "stamp/stamp_messages.h"
#include "stamp/stamp_platform.h"
#include "stamp/stamp_render.h"

namespace koyomaru::stamp {
namespace {

// Standard output took the stamps only in part or not at all: a full disk, a closed stream.
class OutputError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A script that reads the stamps must never take an empty output for an answer, so the stream
// is flushed here and any loss reported rather than left to the exit.
void Print(std::string_view text) {
  errno = 0;
  const bool written = WriteText(stdout, text);
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
    const int error = errno;
    throw OutputError(error != 0 ? std::strerror(error) : "write error");
  }
}

// One line on standard error; there is nowhere left to report its own loss.
void Say(std::string_view text) {
  WriteText(stderr, ConsoleText("koyomaru-stamp: ") + std::string(text) + "\n");
  std::fflush(stderr);
}

// A message in the command's words (code page 932) with the detail, which is UTF-8 as the
// arguments are, put in where the words leave room for it.
std::string MessageText(Problem problem, std::string_view detail, MessageLanguage language) {
  const std::string_view words = ProblemTemplate(problem, language);
  const std::size_t slot = words.find("%s");
  if (slot == std::string_view::npos) return ConsoleText(words);
  return ConsoleText(words.substr(0, slot)) + ConsoleTextOfUtf8(detail) +
         ConsoleText(words.substr(slot + 2));
}

std::string VersionText() {
  return "koyomaru-stamp " +
         VersionLine(FileVersionParts(KOYOMARU_FILE_VERSION), KOYOMARU_PRODUCT_VERSION) + "\n";
}

// Why the settings file cannot be read, if it cannot.
std::optional<Problem> SettingsFileProblem(const std::filesystem::path& path) {
  switch (ReadFileBytes(path).state) {
    case FileBytes::State::kRead:
      return std::nullopt;
    case FileBytes::State::kMissing:
      return Problem::kIniMissing;
    case FileBytes::State::kUnreadable:
      break;
  }
  return Problem::kIniUnreadable;
}

// The settings file of --ini, refused when it cannot be read: the store would answer the
// defaults for a file that is not there, and the stamps would look like the file's.
class IniFile {
 public:
  explicit IniFile(const std::string& name)
      // Built from UTF-8, the form the arguments come in: a path may name any character.
      : path_(std::u8string(name.begin(), name.end())), store_(PlatformProfileStore()) {
    if (const std::optional<Problem> problem = SettingsFileProblem(path_)) {
      throw UsageError(*problem, name);
    }
  }

  SettingsFile Settings() const { return SettingsFile(*store_, path_); }

  // The closed days of the file's [Holidays], its holidays file looked for beside it.
  LoadedHolidayCalendar Holidays() const {
    return LoadHolidayCalendar(ReadHolidaySettings(Settings()), path_.parent_path());
  }

 private:
  std::filesystem::path path_;
  std::unique_ptr<ProfileStore> store_;
};

LoadedHolidayCalendar HolidaysOf(const std::optional<IniFile>& ini) {
  return ini ? ini->Holidays() : LoadedHolidayCalendar{HolidayCalendar(), {}};
}

// The file's [Calendar], for the patterns of the command line and the file's items alike.
std::optional<CalendarSettings> CalendarSettingsOf(const std::optional<IniFile>& ini) {
  if (!ini) return std::nullopt;
  return ReadCalendarSettings(ini->Settings());
}

// What the file's keys ask for and the tray program does not do: an item's key beside the old
// [Hotkey] Key naming it, two items with one key, a text naming no key. For the file's items
// only, as the keys are theirs.
std::vector<std::string> KeyFindingsOf(const StampArguments& arguments,
                                       const std::optional<IniFile>& ini) {
  if (!ini || !arguments.patterns.empty()) return {};
  const SettingsFile settings = ini->Settings();
  return DecideStampKeys(ReadStampSettings(settings), ReadHotkeySettings(settings)).findings;
}

std::vector<ItemToRender> ItemsToRender(const StampArguments& arguments,
                                        const std::optional<IniFile>& ini) {
  if (ini && arguments.patterns.empty()) return StampMenuItems(ini->Settings());
  return PatternItems(arguments);
}

// The day of --offset is part of the command line: one that cannot be made from the moment it
// counts from is refused as a bad argument, not reported as an item's finding.
void RequireOffsetDay(const std::string& offset, Moment moment, const HolidayCalendar& calendar,
                      int fiscalYearStart) {
  StampDay day;
  day.Set(offset);
  std::string error;
  if (!day.Shift(moment, calendar, fiscalYearStart, error)) {
    throw UsageError(Problem::kBadOffset, Utf8FromCp932(error));
  }
}

// --holidays: the year's closed days, and with --check what makes them doubtful.
int ListHolidays(const StampArguments& arguments, const std::optional<IniFile>& ini) {
  const int year = *arguments.holidaysYear;
  LoadedHolidayCalendar loaded = HolidaysOf(ini);
  std::string out = HolidayList(loaded.calendar, year);
  if (arguments.check) {
    if (std::optional<std::string> uncertain = UncertainYearsFinding(loaded.calendar, year, year)) {
      loaded.findings.push_back(std::move(*uncertain));
    }
    out += SectionReport("Holidays", loaded.findings);
  }
  Print(ConsoleText(out));
  return arguments.check && !loaded.findings.empty() ? 1 : 0;
}

Moment MomentOf(const StampArguments& arguments) {
  if (arguments.at) return EncodeMoment(*arguments.at);
  SystemLocalClock clock;
  return CurrentMoment(clock);
}

CivilDate DateOf(Moment moment) { return CivilDateOf(SplitOf(moment).dayNumber); }

// Reads the day of an argument, telling what reading found on standard error; returns whether
// it found something.
bool ReadDayOf(std::string_view option, std::string_view text, const CivilDate& today,
               CivilDate& day) {
  const ArgumentDate read = ReadArgumentDate(option, text, today);
  for (const std::string& finding : read.findings) {
    Say(ConsoleTextOfUtf8(std::string(option) + ": ") + ConsoleText(finding));
  }
  day = read.date;
  return !read.findings.empty();
}

// --between: the days and business days from the first text's day to the second's. Findings go
// to standard error so that standard output stays the one line a script reads.
int PrintBetween(const StampArguments& arguments, const std::optional<IniFile>& ini) {
  const CivilDate today = DateOf(MomentOf(arguments));
  CivilDate first;
  CivilDate second;
  bool found = ReadDayOf("--between", (*arguments.between)[0], today, first);
  found = ReadDayOf("--between", (*arguments.between)[1], today, second) || found;
  LoadedHolidayCalendar loaded = HolidaysOf(ini);
  const DayDistance distance =
      DistanceBetween(DayNumberOf(first), DayNumberOf(second), loaded.calendar);
  Print(BetweenLine(distance));
  if (arguments.check) {
    if (std::optional<std::string> uncertain =
            UncertainYearsFinding(loaded.calendar, std::min(first.year, second.year),
                                  std::max(first.year, second.year))) {
      loaded.findings.push_back(std::move(*uncertain));
    }
    for (const std::string& finding : loaded.findings) Say(ConsoleText(finding));
    found = found || !loaded.findings.empty();
  }
  return arguments.check && found ? 1 : 0;
}

int Run(std::span<const std::string_view> commandLine, MessageLanguage language,
        bool consoleClosesOnExit) {
  const StampArguments arguments = ParseStampArguments(commandLine, consoleClosesOnExit);
  if (arguments.help) {
    Print(ConsoleText(UsageText(language)));
    return 0;
  }
  if (arguments.version) {
    Print(ConsoleText(VersionText()));
    return 0;
  }
  std::optional<IniFile> ini;
  if (arguments.iniFile) ini.emplace(*arguments.iniFile);
  if (arguments.holidaysYear) return ListHolidays(arguments, ini);
  if (arguments.between) return PrintBetween(arguments, ini);
  const std::vector<ItemToRender> items = ItemsToRender(arguments, ini);
  const std::unique_ptr<StampLocale> locale = LoadStampLocale(arguments.locale);
  if (!locale) throw UsageError(Problem::kUnknownLocale, arguments.locale);
  Moment moment = MomentOf(arguments);
  bool dateFound = false;
  if (arguments.date) {
    // The day read, at the time of day of now or of --at.
    CivilDate day;
    dateFound = ReadDayOf("--date", *arguments.date, DateOf(moment), day);
    moment = EncodeMoment(ClockReading{day, TimeOfDayOf(SplitOf(moment).millisecondOfDay)});
  }
  const LoadedHolidayCalendar loaded = HolidaysOf(ini);
  const std::optional<CalendarSettings> fileCalendar = CalendarSettingsOf(ini);
  const int fiscalYearStart = FiscalYearStartFor(arguments, fileCalendar);
  if (arguments.offset) {
    RequireOffsetDay(*arguments.offset, moment, loaded.calendar, fiscalYearStart);
  }
  RenderedStamps rendered = RenderStamps(items, moment, loaded.calendar, fiscalYearStart,
                                         locale->Context(), arguments.check);
  bool found = rendered.found || !rendered.errors.empty() || (arguments.check && dateFound);
  if (arguments.check) {
    // The file's values are told even where --fiscal-start stands in for them: the file is
    // what is checked.
    const std::vector<std::string> calendarFindings =
        fileCalendar ? CalendarSettingsFindings(*fileCalendar) : std::vector<std::string>{};
    rendered.text += SectionReport("Holidays", loaded.findings);
    rendered.text += SectionReport("Calendar", calendarFindings);
    const std::vector<std::string> keyFindings = KeyFindingsOf(arguments, ini);
    rendered.text += SectionReport("Hotkey", keyFindings);
    found = found || !loaded.findings.empty() || !calendarFindings.empty() || !keyFindings.empty();
  }
  Print(ConsoleText(rendered.text));
  for (const std::string& error : rendered.errors) Say(ConsoleText(error));
  return found ? 1 : 0;
}

int RunAndReport(std::span<const std::string_view> commandLine, MessageLanguage language,
                 bool consoleClosesOnExit) {
  try {
    return Run(commandLine, language, consoleClosesOnExit);
  } catch (const UsageError& error) {
    Say(MessageText(error.problem(), error.detail(), language));
    return 2;
  } catch (const OutputError& error) {
    // Not 1: a script running --check must not take a lost output for a pattern's findings.
    Say(MessageText(Problem::kOutputLost, error.what(), language));
    return 3;
  } catch (const koyomaru::Exception& error) {
    Say(ConsoleText(error.what()));
    return 1;
  }
}

}  // namespace
}  // namespace koyomaru::stamp

int main(int argc, char** argv) {
  using namespace koyomaru::stamp;
  const std::vector<std::string> arguments = CommandLineUtf8(argc, argv);
  const std::vector<std::string_view> commandLine(arguments.begin() + (arguments.empty() ? 0 : 1),
                                                  arguments.end());
  const MessageLanguage language = SystemMessageLanguage();
  const bool consoleClosesOnExit = ConsoleClosesOnExit();
  const int status = RunAndReport(commandLine, language, consoleClosesOnExit);
  if (consoleClosesOnExit) {
    WriteText(stdout, ConsoleText(PressAnyKeyText(language)));
    std::fflush(stdout);
    WaitForKey();
  }
  return status;
}
