#include "settings/ini_writer.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "base/ascii.h"
#include "settings/ini_lines.h"

namespace koyomaru {
namespace {

// The ending of the file's first ended line; Windows writes CRLF, so a new file gets CRLF.
std::string_view LineEndingOf(const std::vector<IniLine>& lines) {
  for (const IniLine& line : lines) {
    if (!line.ending.empty()) return line.ending;
  }
  return "\r\n";
}

// Where line `index` starts in the file's bytes (the file's size for one past the last line).
std::size_t OffsetOf(std::string_view fileBytes, const std::vector<IniLine>& lines,
                     std::size_t index) {
  return index < lines.size()
             ? static_cast<std::size_t>(lines[index].text.data() - fileBytes.data())
             : fileBytes.size();
}

// A file whose last line has no ending gets one before a line is added after it.
void EndLastLine(std::string& out, std::string_view ending) {
  if (!out.empty() && out.back() != '\n') out += ending;
}

void AppendKeyLine(std::string& out, std::string_view key, std::string_view value,
                   std::string_view ending) {
  out += key;
  out += '=';
  out += value;
  out += ending;
}

bool IsBlankLine(const IniLine& line) { return TrimBlanks(line.text).empty(); }

// Where a new key goes: after the section's last line that is not blank, so that the blank
// lines that part it from the next section stay after it.
std::size_t InsertionPoint(const std::vector<IniLine>& lines, IniSectionSpan span) {
  std::size_t point = span.end;
  while (point > span.first + 1 && IsBlankLine(lines[point - 1])) --point;
  return point;
}

}  // namespace

std::string WithProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view value) {
  const auto lines = SplitIniLines(fileBytes);
  const std::string_view ending = LineEndingOf(lines);
  std::string out;

  const auto span = FindIniSection(lines, section);
  if (!span) {
    out = fileBytes;
    EndLastLine(out, ending);
    out += '[';
    out += section;
    out += ']';
    out += ending;
    AppendKeyLine(out, key, value, ending);
    return out;
  }
  if (const auto index = FindIniKey(lines, *span, key)) {
    // The key keeps the spelling that the file gives it, and the line its own ending.
    const IniLine& line = lines[*index];
    out = fileBytes.substr(0, OffsetOf(fileBytes, lines, *index));
    AppendKeyLine(out, line.name, value, line.ending);
    out += fileBytes.substr(OffsetOf(fileBytes, lines, *index + 1));
    return out;
  }
  const std::size_t point = OffsetOf(fileBytes, lines, InsertionPoint(lines, *span));
  out = fileBytes.substr(0, point);
  EndLastLine(out, ending);
  AppendKeyLine(out, key, value, ending);
  out += fileBytes.substr(point);
  return out;
}

std::string WithoutProfileKey(std::string_view fileBytes, std::string_view section,
                              std::string_view key) {
  const auto lines = SplitIniLines(fileBytes);
  const auto span = FindIniSection(lines, section);
  if (!span) return std::string(fileBytes);
  std::string out;
  std::size_t kept = 0;  // where the bytes not yet copied begin
  for (std::size_t i = span->first + 1; i < span->end; ++i) {
    const IniLine& line = lines[i];
    if (line.kind != IniLine::Kind::kKey || !SameIniName(line.name, key)) continue;
    const std::size_t start = OffsetOf(fileBytes, lines, i);
    out += fileBytes.substr(kept, start - kept);
    kept = OffsetOf(fileBytes, lines, i + 1);
  }
  out += fileBytes.substr(kept);
  return out;
}

}  // namespace koyomaru
