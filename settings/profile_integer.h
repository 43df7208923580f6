#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace koyomaru {

// The 32-bit integer that a settings value denotes: leading spaces, then a signed decimal
// number or "$" and up to 32 bits of hexadecimal ("0x" and "0X" count as "$"); nothing after.
std::optional<std::int32_t> ParseProfileInteger(std::string_view text);

}  // namespace koyomaru
