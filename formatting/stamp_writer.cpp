#include "formatting/stamp_writer.h"

#include <cstring>

namespace koyomaru {

StampCursor StampWriter::AppendDecimal(StampCursor cursor, unsigned number, std::size_t minDigits) {
  std::array<char, 16> buffer;
  Append(cursor, DecimalDigits(number, minDigits, buffer));
  return cursor;
}

StampCursor StampWriter::PastEnd(StampCursor cursor, std::string_view text, Cut cut) {
  if (!cut_ && stamp_ != nullptr && stamp_->size() < kCapacity) {
    // The room was reserved, so the bytes written so far stay where they are.
    const auto size = static_cast<std::size_t>(cursor.at - begin_);
    stamp_->resize(kCapacity);
    begin_ = stamp_->data();
    end_ = begin_ + kCapacity;
    cursor = StampCursor{begin_ + size, end_};
    if (text.size() <= cursor.Room()) {
      Append(cursor, text);
      return cursor;
    }
  }
  const std::size_t room = cursor.Room();
  // Characters are counted from the start of this text: a lead byte takes the next byte along.
  std::size_t keep = cut == kByOwnCharacters ? room - room % kOwnCharacterBytes : 0;
  while (cut == kByCharacters && keep < room) {
    const std::size_t width = CharacterWidth(text, keep, system_);
    if (keep + width > room) break;
    keep += width;
  }
  std::memcpy(cursor.at, text.data(), keep);
  cursor.at += keep;
  cursor.end = cursor.at;
  cut_ = true;
  return cursor;
}

}  // namespace koyomaru
