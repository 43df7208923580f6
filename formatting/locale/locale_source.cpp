/*
 * Copies an answer whole or not at all; even an empty one returns 1, distinct from failure's 0.
 */
#include "formatting/locale/locale_source.h"

#include <algorithm>

namespace koyomaru {

int CopyAnswer(std::string_view answer, std::span<char> buffer) {
  if (answer.size() + 1 > buffer.size()) return 0;
  std::copy(answer.begin(), answer.end(), buffer.begin());
  buffer[answer.size()] = '\0';
  return static_cast<int>(answer.size() + 1);
}

}  // namespace koyomaru
