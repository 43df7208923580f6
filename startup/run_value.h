#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

// The value "Koyomaru" under HKCU\Software\Microsoft\Windows\CurrentVersion\Run that starts the
// program with Windows: the executable's full path in double quotes, so that a path with
// blanks is not cut at the first one. A path may hold any character, so the value is handled
// as UTF-8 text (the registry keeps it as UTF-16).
std::string RunValueFor(std::string_view executablePath);

// The program that a stored value starts: the text inside its leading pair of double quotes,
// or, unquoted, the whole value without the blanks around it.
std::string_view RunValueProgram(std::string_view value);

// Whether a stored value starts this executable. Paths compare as Windows compares file
// names, ignoring the case of ASCII letters; every other character compares exactly (no byte
// of a UTF-8 sequence is ASCII, so none folds).
bool RunValueNames(std::string_view value, std::string_view executablePath);

// The other names Windows knows a file by, UTF-8 in and out. Windows: GetShortPathNameW and
// GetLongPathNameW, which read a path of MAX_PATH units or more only in its "\\?\" form and
// answer in the form they were asked in; tests use a table that does the same.
class PathForms {
 public:
  virtual ~PathForms() = default;
  // The 8.3 form of an existing file, or nothing where the volume keeps none (8.3 names can be
  // switched off per volume, and are by default on volumes other than the system's).
  virtual std::optional<std::string> ShortForm(std::string_view path) = 0;
  // The long form of an existing file; the path as given when there is none to find.
  virtual std::string LongForm(std::string_view path) = 0;
};

// Windows reads no more than this of a Run value's command line, in UTF-16 units.
inline constexpr std::size_t kRunValueLimit = 260;

// The value that starts the executable within that limit: the quoted path, or where that is
// longer, the quoted short form. Nothing when neither fits.
std::optional<std::string> FittingRunValueFor(std::string_view executablePath, PathForms& forms);

// Whether a stored value starts this executable in any of its names: the \\?\ and 8.3 forms
// count as the long path they stand for.
bool RunValueNamesFile(std::string_view value, std::string_view executablePath, PathForms& forms);

enum class RunValueChange { kNone, kWrite, kDelete };

// What saving the "start with Windows" box does to the stored value (nothing stored: empty).
// Checked writes the quoted path unless exactly that is stored; unchecked deletes a value that
// starts this executable and leaves one that starts another copy alone.
RunValueChange DecideRunValueChange(const std::optional<std::string>& stored,
                                    std::string_view executablePath, bool wanted);

}  // namespace koyomaru
