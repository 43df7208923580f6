#pragma once

#include <string>
#include <string_view>

namespace koyomaru {

// What GetPrivateProfileStringA with a 1024-byte buffer yields for a file of these bytes: the
// key's value with one pair of enclosing quotation marks removed, or `fallback` when the section
// or key is missing; ended at a NUL byte as a C string would be, and cut to 1023 bytes.
std::string ReadProfileValue(std::string_view fileBytes, std::string_view section,
                             std::string_view key, std::string_view fallback);

}  // namespace koyomaru
