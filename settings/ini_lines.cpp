#include "settings/ini_lines.h"

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/ascii.h"

namespace koyomaru {
namespace {

void Classify(IniLine& line) {
  const std::string_view body = TrimBlanks(line.text);
  if (body.empty() || body.front() == ';') return;
  if (body.front() == '[') {
    // The name ends at the last "]", as the profile functions read it; a header with none
    // still opens a section named by the rest of the line.
    const std::size_t close = body.rfind(']');
    line.kind = IniLine::Kind::kSection;
    line.name = TrimBlanks(body.substr(1, close == std::string_view::npos ? close : close - 1));
    return;
  }
  const std::size_t equals = body.find('=');
  if (equals == std::string_view::npos) return;
  line.kind = IniLine::Kind::kKey;
  line.name = TrimBlanks(body.substr(0, equals));
  line.value = TrimBlanks(body.substr(equals + 1));
}

}  // namespace

IniLine TakeIniLine(std::string_view& bytes) {
  IniLine line;
  // A CR, an LF, or the pair ends a line, as the profile functions read a file.
  const std::size_t end = bytes.find_first_of("\r\n");
  if (end == std::string_view::npos) {
    line.text = bytes;
    bytes = {};
  } else {
    const std::size_t next = bytes.substr(end, 2) == "\r\n" ? end + 2 : end + 1;
    line.text = bytes.substr(0, end);
    line.ending = bytes.substr(end, next - end);
    bytes.remove_prefix(next);
  }
  Classify(line);
  return line;
}

std::vector<IniLine> SplitIniLines(std::string_view bytes) {
  std::vector<IniLine> lines;
  while (!bytes.empty()) lines.push_back(TakeIniLine(bytes));
  return lines;
}

bool SameIniName(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase(a, b); }

std::optional<IniSectionSpan> FindIniSection(const std::vector<IniLine>& lines,
                                             std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    if (lines[i].kind != IniLine::Kind::kSection || !SameIniName(lines[i].name, section)) continue;
    IniSectionSpan span{i, i + 1};
    while (span.end < lines.size() && lines[span.end].kind != IniLine::Kind::kSection) ++span.end;
    return span;
  }
  return std::nullopt;
}

std::optional<std::size_t> FindIniKey(const std::vector<IniLine>& lines, IniSectionSpan span,
                                      std::string_view key) {
  for (std::size_t i = span.first + 1; i < span.end; ++i) {
    if (lines[i].kind == IniLine::Kind::kKey && SameIniName(lines[i].name, key)) return i;
  }
  return std::nullopt;
}

}  // namespace koyomaru
