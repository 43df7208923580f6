#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

namespace koyomaru {

// One line of an initialization file as the profile functions see it. The views point into
// the file's bytes, which must outlive the lines.
struct IniLine {
  enum class Kind { kOther, kSection, kKey };

  std::string_view text;    // the line without its ending
  std::string_view ending;  // "\r\n", "\n", a lone "\r", or empty for a last line with none
  Kind kind = Kind::kOther;
  std::string_view name;   // the section's or key's name, blanks trimmed
  std::string_view value;  // a key's value, blanks trimmed, quotes kept
};

// Takes the first line off `bytes`.
IniLine TakeIniLine(std::string_view& bytes);

// The file's lines in order; every byte of `bytes` belongs to exactly one line.
std::vector<IniLine> SplitIniLines(std::string_view bytes);

// Section and key names match regardless of the case of ASCII letters.
bool SameIniName(std::string_view a, std::string_view b);

// Lines [first, end) of a section: its header and the lines up to the next section header.
struct IniSectionSpan {
  std::size_t first = 0;
  std::size_t end = 0;
};

// The first section of that name; a later one of the same name is never looked at.
std::optional<IniSectionSpan> FindIniSection(const std::vector<IniLine>& lines,
                                             std::string_view section);

// The index of the section's first key of that name.
std::optional<std::size_t> FindIniKey(const std::vector<IniLine>& lines, IniSectionSpan span,
                                      std::string_view key);

}  // namespace koyomaru
