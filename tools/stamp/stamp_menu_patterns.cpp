/*
 * Collects the main pattern first, then the numbered menu patterns in order, from the settings.
 */
#include "tools/stamp/stamp_menu_patterns.h"

#include <cstdint>

namespace koyomaru::stamp {

std::vector<std::string> StampMenuPatterns(const SettingsFile& settings) {
  constexpr char kDefaultPattern[] = "yyyy/mm/dd";
  constexpr std::int32_t kSubItems = 10;
  std::vector<std::string> patterns;
  patterns.push_back(settings.ReadString("Main", "Main", kDefaultPattern));
  const std::int32_t count = settings.ReadInteger("Main", "SMenuNum", 0);
  // A count of 3 reads Menu1 to Menu3, 25 stops at Menu10, and zero or less leaves the main
  // pattern alone.
  for (std::int32_t n = 1; n <= count && n <= kSubItems; ++n) {
    patterns.push_back(settings.ReadString("Menu" + std::to_string(n), "Name", kDefaultPattern));
  }
  return patterns;
}

}  // namespace koyomaru::stamp
