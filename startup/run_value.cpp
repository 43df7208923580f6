#include "startup/run_value.h"

#include "base/ascii.h"

namespace koyomaru {

namespace {

bool SameFileName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (AsciiUpper(a[i]) != AsciiUpper(b[i])) return false;
  }
  return true;
}

}  // namespace

std::string RunValueFor(std::string_view executablePath) {
  return '"' + std::string(executablePath) + '"';
}

std::string_view RunValueProgram(std::string_view value) {
  while (!value.empty() && IsBlank(value.front())) value.remove_prefix(1);
  if (!value.empty() && value.front() == '"') {
    value.remove_prefix(1);
    return value.substr(0, value.find('"'));
  }
  while (!value.empty() && IsBlank(value.back())) value.remove_suffix(1);
  return value;
}

bool RunValueNames(std::string_view value, std::string_view executablePath) {
  const std::string_view program = RunValueProgram(value);
  return !program.empty() && SameFileName(program, executablePath);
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
