#pragma once

#include <filesystem>
#include <string>

namespace koyomaru {

// The path as the file functions take it past MAX_PATH. Windows 10 and 11 lift the limit for
// a long-path-aware program only where the machine's LongPathsEnabled policy is on, which it is
// not by default; the "\\?\" form works on every machine. That form is taken as it is, with no
// "/" or "." resolved, so only a full path gets it (the system's own names for the program's
// files are full); a relative path stays as it is.
std::wstring ExtendedLengthPath(const std::filesystem::path& path);

}  // namespace koyomaru
