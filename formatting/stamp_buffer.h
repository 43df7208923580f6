#pragma once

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

// Copies up to 32 bytes as at most two pairs of words that may overlap, without a call: names,
// numbers and whole stamps are mostly that short. Longer copies go to memcpy.
inline void CopyShort(void* to, const void* from, std::size_t size) {
  auto* out = static_cast<unsigned char*>(to);
  const auto* in = static_cast<const unsigned char*>(from);
  if (size > 32) return static_cast<void>(std::memcpy(out, in, size));
  if (size >= 16) {
    std::memcpy(out, in, 16);
    std::memcpy(out + size - 16, in + size - 16, 16);
  } else if (size >= 8) {
    std::memcpy(out, in, 8);
    std::memcpy(out + size - 8, in + size - 8, 8);
  } else if (size >= 4) {
    std::memcpy(out, in, 4);
    std::memcpy(out + size - 4, in + size - 4, 4);
  } else {
    for (std::size_t i = 0; i < size; ++i) out[i] = in[i];
  }
}

// The 256-byte room that one rendering fills. An append that does not fit is cut to whole
// characters, so a stamp never ends in the first half of a double-byte character, and after a
// cut nothing more is taken.
class StampBuffer {
 public:
  static constexpr std::size_t kCapacity = 256;

  explicit StampBuffer(const SystemLocale& system) : system_(system) {}

  // Most appends are a few bytes into plenty of room.
  void Append(std::string_view text) {
    if (text.size() > limit_ - size_) return AppendCut(text);
    CopyShort(bytes_.data() + size_, text.data(), text.size());
    size_ += text.size();
  }

  void Append(char byte) {
    if (size_ < limit_) {
      bytes_[size_++] = static_cast<Octet>(byte);
    } else {
      limit_ = size_;
    }
  }

  void Append(char first, char second) {
    if (size_ + 2 <= limit_) {
      bytes_[size_] = static_cast<Octet>(first);
      bytes_[size_ + 1] = static_cast<Octet>(second);
      size_ += 2;
    } else {
      const char pair[2] = {first, second};
      AppendCut(std::string_view(pair, 2));
    }
  }

  // The number in decimal with at least `minDigits` digits, zeros filled in on the left. Kept
  // out of line: the formatter writes the common one- and two-digit numbers itself.
  void AppendDecimal(unsigned number, std::size_t minDigits);

  std::string_view View() const {
    return std::string_view(reinterpret_cast<const char*>(bytes_.data()), size_);
  }

 private:
  void AppendCut(std::string_view text);

  const SystemLocale& system_;
  // Not char: stores through char may alias anything, which would make the compiler reload the
  // walk's state after every byte written.
  enum class Octet : unsigned char {};
  std::array<Octet, kCapacity> bytes_;
  std::size_t size_ = 0;
  std::size_t limit_ = kCapacity;  // falls to the size at the first cut
};

}  // namespace koyomaru
