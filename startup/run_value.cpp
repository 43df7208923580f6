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

// GetLongPathNameW and GetShortPathNameW read a path of MAX_PATH units or more only in the
// "\\?\" form, and fail on it otherwise. A shorter path is asked as it is: that form resolves
// no "/" or "..", which a hand-written Run value may hold.
constexpr std::size_t kMaxPath = 260;

std::string AsPathFunctionsTakeIt(const std::string& plain) {
  if (Utf16Length(plain) < kMaxPath) return plain;
  if (plain.starts_with("\\\\")) return "\\\\?\\UNC\\" + plain.substr(2);
  if (plain.size() >= 3 && plain[1] == ':' && plain[2] == '\\') return "\\\\?\\" + plain;
  return plain;
}

std::string LongForm(std::string_view path, PathForms& forms) {
  return WithoutVerbatimPrefix(forms.LongForm(AsPathFunctionsTakeIt(WithoutVerbatimPrefix(path))));
}

std::optional<std::string> ShortForm(std::string_view path, PathForms& forms) {
  const std::optional<std::string> shortPath =
      forms.ShortForm(AsPathFunctionsTakeIt(WithoutVerbatimPrefix(path)));
  if (!shortPath) return std::nullopt;
  return WithoutVerbatimPrefix(*shortPath);
}

}  // namespace

std::optional<std::string> FittingRunValueFor(std::string_view executablePath, PathForms& forms) {
  std::string value = RunValueFor(executablePath);
  if (Utf16Length(value) <= kRunValueLimit) return value;
  const std::optional<std::string> shortPath = ShortForm(executablePath, forms);
  if (!shortPath) return std::nullopt;
  value = RunValueFor(*shortPath);
  if (Utf16Length(value) <= kRunValueLimit) return value;
  return std::nullopt;
}

bool RunValueNamesFile(std::string_view value, std::string_view executablePath, PathForms& forms) {
  const std::string_view program = RunValueProgram(value);
  return !program.empty() &&
         SameIgnoringAsciiCase(LongForm(program, forms), LongForm(executablePath, forms));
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
