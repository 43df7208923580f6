/*
 * Holds the slower appends of the stamp's fixed buffer: decimal numbers padded to a width, and
 * text too long for the room left, which is cut and closes the buffer.
 */
#include "formatting/stamp_buffer.h"

#include <cstring>

namespace koyomaru {

void StampBuffer::AppendDecimal(unsigned number, std::size_t minDigits) {
  if (number < 10000 && minDigits == 4) {
    Append(kDigitPairs[number / 100][0], kDigitPairs[number / 100][1]);
    return Append(kDigitPairs[number % 100][0], kDigitPairs[number % 100][1]);
  }
  // Room for 16 digits, so minDigits must not be larger.
  char digits[16];
  char* const end = digits + sizeof digits;
  char* first = end;
  // Testing first against end gives zero its one digit.
  for (unsigned rest = number; rest != 0 || first == end; rest /= 10) {
    *--first = static_cast<char>('0' + rest % 10);
  }
  while (end - first < static_cast<std::ptrdiff_t>(minDigits)) *--first = '0';
  Append(std::string_view(first, static_cast<std::size_t>(end - first)));
}

void StampBuffer::AppendCut(std::string_view text) {
  const std::size_t room = limit_ - size_;
  // Characters are counted from the start of this text: a lead byte takes the next byte along.
  std::size_t keep = 0;
  // The text is longer than the room, so keep stays inside it.
  while (keep < room) {
    const std::size_t width = CharacterWidth(text, keep, system_);
    if (keep + width > room) break;
    keep += width;
  }
  std::memcpy(bytes_.data() + size_, text.data(), keep);
  size_ += keep;
  limit_ = size_;
}

}  // namespace koyomaru
