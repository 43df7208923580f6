#include "formatting/stamp_buffer.h"

#include <cstring>

namespace koyomaru {

void StampBuffer::AppendCut(std::string_view text) {
  const std::size_t room = limit_ - size_;
  // Characters are counted from the start of this text: a lead byte takes the next byte along.
  std::size_t keep = 0;
  while (keep < room) {
    const bool pair = system_.IsLeadByte(static_cast<unsigned char>(text[keep]));
    const std::size_t width = pair ? 2 : 1;
    if (keep + width > room) break;
    keep += width;
  }
  std::memcpy(bytes_.data() + size_, text.data(), keep);
  size_ += keep;
  limit_ = size_;
}

}  // namespace koyomaru
