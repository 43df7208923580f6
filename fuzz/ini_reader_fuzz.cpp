// Any bytes as the settings file: the reads that a refresh makes never crash, never return
// more than 1023 bytes, and a write on top of the same bytes reads back and disturbs no other key.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "settings/ini_reader.h"
#include "settings/ini_writer.h"
#include "settings/profile_integer.h"

namespace {

struct Key {
  const char* section;
  const char* key;
};

constexpr Key kKeys[] = {
    {"Main", "Main"},   {"Main", "SMenuNum"}, {"Menu1", "Name"},
    {"Menu10", "Name"}, {"menu2", "NAME"},
};

void Check(bool condition) {
  if (!condition) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view file(reinterpret_cast<const char*>(data), size);
  std::string before[std::size(kKeys)];
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    before[i] = koyomaru::ReadProfileValue(file, kKeys[i].section, kKeys[i].key, "yyyy/mm/dd");
    Check(before[i].size() <= 1023);
    Check(before[i].find('\0') == std::string::npos);
    koyomaru::ParseProfileInteger(before[i]);
  }

  const std::string written = "gggee/mm/dd(aaa)";
  const std::string after = koyomaru::WithProfileValue(file, "Menu1", "Name", written);
  for (std::size_t i = 0; i < std::size(kKeys); ++i) {
    const std::string read =
        koyomaru::ReadProfileValue(after, kKeys[i].section, kKeys[i].key, "yyyy/mm/dd");
    Check(read == (i == 2 ? written : before[i]));
  }
  return 0;
}
