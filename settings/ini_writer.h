#pragma once

#include <string>
#include <string_view>

namespace koyomaru {

// The file's bytes after storing key=value in the section, as WritePrivateProfileStringA
// stores it: the first key of that name in the first section of that name gets the new value,
// a missing key is added at the end of its section, a missing section at the end of the file.
// Every other line keeps its bytes; new lines take the file's line ending (CRLF for a file
// that has none yet).
std::string WithProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view value);

// The file's bytes without the key: every line of that name in the first section of that name
// goes, with its ending, since a read would find a second one of the same name where the first
// was. The section's header stays, and so does every other byte; a file without the key is
// returned as it is.
std::string WithoutProfileKey(std::string_view fileBytes, std::string_view section,
                              std::string_view key);

}  // namespace koyomaru
