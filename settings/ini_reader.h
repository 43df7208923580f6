#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

// The key's value in the first section of that name, blanks trimmed and one pair of enclosing
// quotation marks removed; nothing when the section or key is missing.
std::optional<std::string_view> FindProfileValue(std::string_view fileBytes,
                                                 std::string_view section, std::string_view key);

// A value as a read hands it over: ended at a NUL byte as a C string would be, cut to 1023 bytes.
std::string ProfileValueAsRead(std::string_view value);

// What GetPrivateProfileStringA with a 1024-byte buffer yields for a file of these bytes: the
// key's value with one pair of enclosing quotation marks removed, or `fallback` when the section
// or key is missing; ended at a NUL byte as a C string would be, and cut to 1023 bytes.
std::string ReadProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view fallback);
// The same, as a view into `fileBytes` or `fallback`.
std::string_view ReadProfileValueView(std::string_view fileBytes, std::string_view section,
                                      std::string_view key, std::string_view fallback);

}  // namespace koyomaru
