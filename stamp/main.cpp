// koyomaru-stamp: renders patterns, or the stamp menu of a settings file, as the tray program
// would, and prints one stamp a line.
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
#include "dialogs/version_line.h"
#include "formatting/local_clock.h"
#include "formatting/pattern_formatter.h"
#include "settings/file_bytes.h"
#include "settings/settings_file.h"
#include "stamp/stamp_arguments.h"
#include "stamp/stamp_check.h"
#include "stamp/stamp_locale.h"
#include "stamp/stamp_menu_patterns.h"
#include "stamp/stamp_messages.h"
#include "stamp/stamp_platform.h"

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

// A message in the command's words (code page 932) with the detail, which is already in the
// console's form, put in where the words leave room for it.
std::string MessageText(Problem problem, std::string_view detail, MessageLanguage language) {
  const std::string_view words = ProblemTemplate(problem, language);
  const std::size_t slot = words.find("%s");
  if (slot == std::string_view::npos) return ConsoleText(words);
  return ConsoleText(words.substr(0, slot)) + std::string(detail) +
         ConsoleText(words.substr(slot + 2));
}

std::string VersionText() {
  return "koyomaru-stamp " +
         VersionLine(FileVersionParts(KOYOMARU_FILE_VERSION), KOYOMARU_PRODUCT_VERSION) + "\n";
}

// Why the settings file cannot be read, if it cannot: the store would answer the defaults for
// a file that is not there, and the stamps would look like the file's.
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

// A command-line argument as code page 932 text; nothing when it has no form there.
std::optional<std::string> ArgumentText(std::string_view argument) {
  Cp932Text text = Cp932FromUtf16(Utf16FromUtf8(argument));
  if (!text.Complete()) return std::nullopt;
  return std::move(text.bytes);
}

std::vector<std::string> PatternsToRender(const StampArguments& arguments) {
  if (arguments.iniFile) {
    // Built from UTF-8, the form the arguments come in: a path may name any character.
    const std::filesystem::path path(
        std::u8string(arguments.iniFile->begin(), arguments.iniFile->end()));
    if (const std::optional<Problem> problem = SettingsFileProblem(path)) {
      throw UsageError(*problem, *arguments.iniFile);
    }
    const auto store = PlatformProfileStore();
    return StampMenuPatterns(SettingsFile(*store, path));
  }
  std::vector<std::string> patterns;
  for (const std::string& argument : arguments.patterns) {
    std::optional<std::string> text = ArgumentText(argument);
    if (!text) throw UsageError(Problem::kNotShiftJis, argument);
    patterns.push_back(std::move(*text));
  }
  return patterns;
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
  const std::vector<std::string> patterns = PatternsToRender(arguments);
  const std::unique_ptr<StampLocale> locale = LoadStampLocale(arguments.locale);
  if (!locale) throw UsageError(Problem::kUnknownLocale, arguments.locale);
  SystemLocalClock clock;
  const Moment moment = arguments.at ? EncodeMoment(*arguments.at) : CurrentMoment(clock);
  std::string out;
  bool found = false;
  const FormatContext context = locale->Context();
  for (const std::string& pattern : patterns) {
    // Compiled once, then rendered or checked from the same steps.
    StampPattern compiled;
    compiled.Set(pattern, context.system);
    if (arguments.check) {
      const PatternCheck check = CheckStampPattern(compiled, moment, context);
      found = found || !check.findings.empty();
      out += ConsoleText(CheckReport(check));
    } else {
      out += ConsoleText(compiled.Render(moment, context));
      out += '\n';
    }
  }
  Print(out);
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
