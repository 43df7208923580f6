// koyomaru-stamp: renders patterns, or the stamp menu of a settings file, as the tray program
// would, and prints one stamp a line.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "formatting/local_clock.h"
#include "formatting/pattern_check.h"
#include "formatting/pattern_formatter.h"
#include "settings/settings_file.h"
#include "tools/stamp/stamp_arguments.h"
#include "tools/stamp/stamp_check.h"
#include "tools/stamp/stamp_locale.h"
#include "tools/stamp/stamp_menu_patterns.h"
#include "tools/stamp/stamp_platform.h"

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
  const bool written = std::fwrite(text.data(), 1, text.size(), stdout) == text.size();
  if (std::fflush(stdout) != 0 || !written || std::ferror(stdout)) {
    const int error = errno;
    throw OutputError(std::string("cannot write the output: ") +
                      (error != 0 ? std::strerror(error) : "write error"));
  }
}

std::vector<std::string> PatternsToRender(const StampArguments& arguments) {
  if (arguments.iniFile) {
    const auto store = PlatformProfileStore();
    return StampMenuPatterns(SettingsFile(*store, ProfilePathOf(*arguments.iniFile)));
  }
  std::vector<std::string> patterns;
  for (const std::string& argument : arguments.patterns) {
    std::optional<std::string> text = ArgumentText(argument);
    if (!text) throw UsageError("the pattern cannot be written in Shift_JIS: " + argument);
    patterns.push_back(std::move(*text));
  }
  return patterns;
}

int Run(std::span<const std::string_view> commandLine) {
  const StampArguments arguments = ParseStampArguments(commandLine);
  if (arguments.help) {
    Print(std::string(kUsage) + "\n");
    return 0;
  }
  const std::vector<std::string> patterns = PatternsToRender(arguments);
  const std::unique_ptr<StampLocale> locale = LoadStampLocale(arguments.locale);
  if (!locale) throw UsageError("unknown locale " + arguments.locale);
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
      const PatternCheck check = CheckPattern(compiled, moment, context);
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

}  // namespace
}  // namespace koyomaru::stamp

int main(int argc, char** argv) {
  using namespace koyomaru::stamp;
  const std::vector<std::string_view> commandLine(argv + 1, argv + argc);
  try {
    return Run(commandLine);
  } catch (const UsageError& error) {
    std::fprintf(stderr, "koyomaru-stamp: %s\n", error.what());
    return 2;
  } catch (const OutputError& error) {
    // Not 1: a script running --check must not take a lost output for a pattern's findings.
    std::fprintf(stderr, "koyomaru-stamp: %s\n", error.what());
    return 3;
  } catch (const koyomaru::Exception& error) {
    std::fprintf(stderr, "koyomaru-stamp: %s\n", ConsoleText(error.what()).c_str());
    return 1;
  }
}
