/*
 * Wraps one iconv descriptor, opened in the constructor and closed in the destructor, and converts
 * text through a fixed-size chunk, either stopping at input that does not convert or substituting
 * for it.
 */
#include "base/iconv_conversion.h"

namespace koyomaru {

IconvConversion::IconvConversion(const char* to, const char* from)
    : descriptor_(::iconv_open(to, from)) {}

IconvConversion::~IconvConversion() {
  if (Usable()) ::iconv_close(descriptor_);
}

bool IconvConversion::Usable() const { return descriptor_ != reinterpret_cast<iconv_t>(-1); }

std::size_t IconvConversion::Convert(std::string_view text, std::string& out) {
  ::iconv(descriptor_, nullptr, nullptr, nullptr, nullptr);
  char* in = const_cast<char*>(text.data());
  std::size_t inLeft = text.size();
  while (inLeft > 0) {
    char chunk[256];
    char* next = chunk;
    std::size_t room = sizeof chunk;
    const std::size_t result = ::iconv(descriptor_, &in, &inLeft, &next, &room);
    out.append(chunk, static_cast<std::size_t>(next - chunk));
    // A full chunk is reported as an error too, so only a failed call that wrote nothing ends the
    // loop.
    if (result == static_cast<std::size_t>(-1) && room == sizeof chunk) break;
  }
  return text.size() - inLeft;
}

std::string IconvConversion::ConvertAll(std::string_view text, std::string_view substitute) {
  std::string out;
  while (!text.empty()) {
    // For "a", a bad byte and "b", Convert takes 1 byte, the substitute stands for the next, and a
    // second round takes "b".
    text.remove_prefix(Usable() ? Convert(text, out) : 0);
    if (!text.empty()) {
      out += substitute;
      text.remove_prefix(1);
    }
  }
  return out;
}

}  // namespace koyomaru
