#include <string>
#include <string_view>

#include "base/cp932_codec.h"
#include "base/iconv_conversion.h"

namespace koyomaru::codec {
namespace {

std::string_view BytesOf(std::u16string_view utf16) {
  return {reinterpret_cast<const char*>(utf16.data()), utf16.size() * sizeof(char16_t)};
}

std::u16string UnitsOf(std::string_view bytes) {
  std::u16string units(bytes.size() / sizeof(char16_t), u'\0');
  bytes.copy(reinterpret_cast<char*>(units.data()), units.size() * sizeof(char16_t));
  return units;
}

bool ConvertWhole(const char* to, const char* from, std::string_view in, std::string& out) {
  out.clear();
  IconvConversion conversion(to, from);
  return conversion.Usable() && conversion.Convert(in, out) == in.size();
}

// "UTF-16LE" on the little-endian machines this build runs on: char16_t in memory order.
constexpr char kUtf16[] = "UTF-16LE";

}  // namespace

bool DecodeCp932(std::string_view cp932, std::u16string& out) {
  std::string bytes;
  if (!ConvertWhole(kUtf16, "CP932", cp932, bytes)) return false;
  out = UnitsOf(bytes);
  return true;
}

bool EncodeCp932(std::u16string_view utf16, std::string& out) {
  // iconv maps a few characters that the code page lacks onto ones it has (U+301C, U+2212);
  // Windows, asked for no best fit, refuses them. Only a text that comes back as itself counts.
  std::string back;
  return ConvertWhole("CP932", kUtf16, BytesOf(utf16), out) &&
         ConvertWhole(kUtf16, "CP932", out, back) && back == BytesOf(utf16);
}

bool DecodeUtf8(std::string_view utf8, std::u16string& out) {
  std::string bytes;
  if (!ConvertWhole(kUtf16, "UTF-8", utf8, bytes)) return false;
  out = UnitsOf(bytes);
  return true;
}

bool EncodeUtf8(std::u16string_view utf16, std::string& out) {
  return ConvertWhole("UTF-8", kUtf16, BytesOf(utf16), out);
}

}  // namespace koyomaru::codec
