#pragma once

#include <filesystem>
#include <string>

namespace koyomaru {

// Paths stay in the system's own form (UTF-16 on Windows) from where the system names them to
// where they go back to it, since a folder may be named with any character ("𠮷田", "José",
// "한국") and code page 932 holds only some. They become the program's text only to be shown:
// the characters code page 932 lacks then show as "?".
std::string PathText(const std::filesystem::path& path);

// The path as UTF-16, as Windows names it, whatever the system the program is built for.
std::u16string PathUtf16(const std::filesystem::path& path);

// The path as UTF-8, which holds every character of it, for text that names it to the system
// again (the Run value's command line).
std::string PathUtf8(const std::filesystem::path& path);

}  // namespace koyomaru
