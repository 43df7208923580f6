#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstring>
#include <string>
#include <string_view>

#include "base/system_locale.h"

namespace koyomaru {

// "00" to "99", for writing numbers two digits at a time.
constexpr auto kDigitPairs = [] {
  std::array<std::array<char, 2>, 100> pairs{};
  for (int i = 0; i < 100; ++i)
    pairs[i] = {static_cast<char>('0' + i / 10), static_cast<char>('0' + i % 10)};
  return pairs;
}();

// The decimal digits of `number`, at least `minDigits` of them (zeros filled in on the left, up
// to the buffer's size), written into the end of `buffer`.
inline std::string_view DecimalDigits(unsigned number, std::size_t minDigits,
                                      std::array<char, 16>& buffer) {
  char* const end = buffer.data() + buffer.size();
  char* first = end;
  for (unsigned rest = number; rest != 0 || first == end; rest /= 10) {
    *--first = static_cast<char>('0' + rest % 10);
  }
  while (end - first < static_cast<std::ptrdiff_t>(minDigits) && first != buffer.data()) {
    *--first = '0';
  }
  return std::string_view(first, static_cast<std::size_t>(end - first));
}

// Copies up to 32 bytes as at most two pairs of words that may overlap, without a call or a
// loop: names, numbers and the bytes between tokens are mostly that short, and mostly a few
// bytes, so the short cases are tried first. Longer copies go to memcpy.
inline void CopyShort(void* to, const void* from, std::size_t size) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  if (size < 4) {
    if (size == 0) return;
    // One, two or three bytes: the first, the middle and the last, which may coincide.
    const unsigned char first = in[0], middle = in[size / 2], last = in[size - 1];
    out[0] = first;
    out[size / 2] = middle;
    out[size - 1] = last;
  } else if (size <= 8) {
    std::memcpy(out, in, 4);
    std::memcpy(out + size - 4, in + size - 4, 4);
  } else if (size <= 16) {
    std::memcpy(out, in, 8);
    std::memcpy(out + size - 8, in + size - 8, 8);
  } else if (size <= 32) {
    std::memcpy(out, in, 16);
    std::memcpy(out + size - 16, in + size - 16, 16);
  } else {
    std::memcpy(out, in, size);
  }
}

// Where the next byte of a rendering goes and where its room ends: a value that the rendering
// keeps in registers. Bytes written through a char pointer may alias anything whose address has
// been taken, so a position held in memory would be read again after every byte.
struct StampCursor {
  char* at;
  char* end;

  std::size_t Room() const { return static_cast<std::size_t>(end - at); }
};

// Writes one rendering, of at most 256 bytes, into the caller's string or room. An append that
// does not fit is cut to whole characters, so a stamp never ends in the first half of a
// double-byte character, and after a cut nothing more is taken.
class StampWriter {
 public:
  static constexpr std::size_t kCapacity = 256;
  using Room = std::array<char, kCapacity>;

  // The bytes go straight into the string, over the stamp it held before: a kept caption mostly
  // keeps its length from one refresh to the next, so there is neither a copy at the end nor a
  // fill. Only a rendering that runs past the old stamp lets the string grow, once, to the full
  // 256 bytes; Finish() gives it the rendered length. Reserves the full room at the first
  // rendering into `stamp`; later ones allocate nothing.
  StampWriter(std::string& stamp, const SystemLocale& system) : stamp_(&stamp), system_(system) {
    if (stamp.capacity() < kCapacity) stamp.reserve(kCapacity);
    begin_ = stamp.data();
    end_ = begin_ + std::min(stamp.size(), kCapacity);
  }

  // For a rendering that goes to a new string of its own length: written into the room first.
  StampWriter(Room& room, const SystemLocale& system)
      : system_(system), begin_(room.data()), end_(room.data() + kCapacity) {}

  StampWriter(const StampWriter&) = delete;
  StampWriter& operator=(const StampWriter&) = delete;

  StampCursor Start() const { return StampCursor{begin_, end_}; }

  // Most appends are a few bytes into room already there.
  void Append(StampCursor& cursor, std::string_view text) {
    if (text.size() > cursor.Room()) return static_cast<void>(cursor = PastEnd(cursor, text));
    CopyShort(cursor.at, text.data(), text.size());
    cursor.at += text.size();
  }

  void Append(StampCursor& cursor, char byte) {
    if (cursor.at == cursor.end) {
      return static_cast<void>(cursor = PastEnd(cursor, std::string_view(&byte, 1)));
    }
    *cursor.at++ = byte;
  }

  // The bytes of one character the formatter writes itself (a full-width or kanji digit, 元):
  // two in code page 932; three where a compiler keeps its literals in UTF-8, as the fuzz
  // build's does.
  static constexpr std::size_t kOwnCharacterBytes = std::string_view("〇").size();

  // Characters the formatter writes itself, each kOwnCharacterBytes long: cut between two
  // characters, never inside one, whatever the system's lead bytes.
  void AppendDoubleBytes(StampCursor& cursor, std::string_view characters) {
    if (characters.size() > cursor.Room()) {
      return static_cast<void>(cursor = PastEnd(cursor, characters, kByOwnCharacters));
    }
    CopyShort(cursor.at, characters.data(), characters.size());
    cursor.at += characters.size();
  }

  // Two digits of kDigitPairs.
  void Append(StampCursor& cursor, const std::array<char, 2>& pair) {
    if (cursor.Room() < 2) {
      return static_cast<void>(cursor = PastEnd(cursor, std::string_view(pair.data(), 2)));
    }
    std::memcpy(cursor.at, pair.data(), 2);
    cursor.at += 2;
  }

  // The number in decimal with at least `minDigits` digits, zeros filled in on the left. Kept
  // out of line: the formatter writes numbers of up to two digits, and four-digit years, itself.
  [[nodiscard]] StampCursor AppendDecimal(StampCursor cursor, unsigned number,
                                          std::size_t minDigits);

  std::string_view View(StampCursor cursor) const {
    return std::string_view(begin_, static_cast<std::size_t>(cursor.at - begin_));
  }

  // Leaves the string holding exactly what was written.
  void Finish(StampCursor cursor) {
    if (stamp_ != nullptr) stamp_->erase(static_cast<std::size_t>(cursor.at - begin_));
  }

 private:
  // Grows the string to the full room the first time a rendering runs past the old stamp, and
  // cuts once the room is full.
  enum Cut : bool { kByCharacters, kByOwnCharacters };
  [[nodiscard]] StampCursor PastEnd(StampCursor cursor, std::string_view text,
                                    Cut cut = kByCharacters);

  std::string* stamp_ = nullptr;
  const SystemLocale& system_;
  char* begin_;
  char* end_;  // the end of the old stamp, or of the full room
  bool cut_ = false;
};

}  // namespace koyomaru
