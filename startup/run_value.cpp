#include "startup/run_value.h"

#include "base/ascii.h"
#include "base/cp932_text.h"

namespace koyomaru {

std::string RunValueFor(std::string_view executablePath) {
  return '"' + std::string(executablePath) + '"';
}

std::string_view RunValueProgram(std::string_view value) {
  const std::string_view trimmed = TrimBlanks(value);
  if (!trimmed.starts_with('"')) return trimmed;
  // Unclosed, the quote runs to the end of the value, blanks and all.
  const std::string_view quoted = value.substr(value.find('"') + 1);
  return quoted.substr(0, quoted.find('"'));
}

bool RunValueNames(std::string_view value, std::string_view executablePath) {
  const std::string_view program = RunValueProgram(value);
  return !program.empty() && SameIgnoringAsciiCase(program, executablePath);
}

namespace {

std::size_t Utf16Length(std::string_view utf8) { return Utf16FromUtf8(utf8).size(); }

// "\\?\C:\..." names "C:\...", and "\\?\UNC\server\..." names "\\server\...".
std::string WithoutVerbatimPrefix(std::string_view path) {
  constexpr std::string_view kVerbatim = "\\\\?\\";
  constexpr std::string_view kVerbatimUnc = "\\\\?\\UNC\\";
  if (path.starts_with(kVerbatimUnc)) return "\\\\" + std::string(path.substr(kVerbatimUnc.size()));
  if (path.starts_with(kVerbatim)) return std::string(path.substr(kVerbatim.size()));
  return std::string(path);
}

std::string Normalised(std::string_view path, PathForms& forms) {
  return forms.LongForm(WithoutVerbatimPrefix(path));
}

}  // namespace

std::optional<std::string> FittingRunValueFor(std::string_view executablePath, PathForms& forms) {
  std::string value = RunValueFor(executablePath);
  if (Utf16Length(value) <= kRunValueLimit) return value;
  const std::optional<std::string> shortPath = forms.ShortForm(executablePath);
  if (!shortPath) return std::nullopt;
  value = RunValueFor(*shortPath);
  if (Utf16Length(value) <= kRunValueLimit) return value;
  return std::nullopt;
}

bool RunValueNamesFile(std::string_view value, std::string_view executablePath, PathForms& forms) {
  const std::string_view program = RunValueProgram(value);
  return !program.empty() &&
         SameIgnoringAsciiCase(Normalised(program, forms), Normalised(executablePath, forms));
}

RunValueChange DecideRunValueChange(const std::optional<std::string>& stored,
                                    std::string_view executablePath, bool wanted) {
  if (wanted) {
    return stored == RunValueFor(executablePath) ? RunValueChange::kNone : RunValueChange::kWrite;
  }
  if (stored && RunValueNames(*stored, executablePath)) return RunValueChange::kDelete;
  return RunValueChange::kNone;
}

}  // namespace koyomaru
