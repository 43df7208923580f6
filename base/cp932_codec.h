#pragma once

#include <string>
#include <string_view>

namespace koyomaru::codec {

// The system's own conversions, all or nothing: each returns false, with `out` unspecified,
// when any part of the input has no exact form on the other side. The policy for those parts
// lives above, in cp932_text.cpp, so every platform applies the same one.
bool DecodeCp932(std::string_view cp932, std::u16string& out);
bool EncodeCp932(std::u16string_view utf16, std::string& out);
bool DecodeUtf8(std::string_view utf8, std::u16string& out);
bool EncodeUtf8(std::u16string_view utf16, std::string& out);

}  // namespace koyomaru::codec
