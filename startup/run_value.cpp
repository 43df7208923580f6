#include "startup/run_value.h"

#include "base/ascii.h"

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

RunValueChange DecideRunValueChange(const std::optional<std::string>& stored,
                                    std::string_view executablePath, bool wanted) {
  if (wanted) {
    return stored == RunValueFor(executablePath) ? RunValueChange::kNone : RunValueChange::kWrite;
  }
  if (stored && RunValueNames(*stored, executablePath)) return RunValueChange::kDelete;
  return RunValueChange::kNone;
}

}  // namespace koyomaru
