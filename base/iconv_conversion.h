#pragma once

#include <iconv.h>

#include <cstddef>
#include <string>
#include <string_view>

namespace koyomaru {

// One iconv conversion between two encodings, named as iconv names them ("CP932", "UTF-8").
class IconvConversion {
 public:
  IconvConversion(const char* to, const char* from);
  IconvConversion(const IconvConversion&) = delete;
  IconvConversion& operator=(const IconvConversion&) = delete;
  ~IconvConversion();

  // False when iconv knows no such conversion.
  bool Usable() const;

  // Appends what it can convert and returns how many bytes of `text` it took: all of them,
  // or those before the first that has no form on the other side.
  std::size_t Convert(std::string_view text, std::string& out);

  // All of `text` converted, with `substitute` for each byte that has no form on the other side
  // (for every byte when the conversion is not usable).
  std::string ConvertAll(std::string_view text, std::string_view substitute);

 private:
  iconv_t descriptor_;
};

}  // namespace koyomaru
