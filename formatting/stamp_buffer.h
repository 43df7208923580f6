#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "formatting/system_locale.h"

namespace koyomaru {

// The 256-byte room that one rendering fills. An append that does not fit is cut to whole
// characters, so a stamp never ends in the first half of a double-byte character, and after a
// cut nothing more is taken.
class StampBuffer {
 public:
  static constexpr std::size_t kCapacity = 256;

  explicit StampBuffer(const SystemLocale& system) : system_(system) {}

  void Append(std::string_view text);
  void Append(char byte) {
    if (size_ < kCapacity && !closed_) {
      bytes_[size_++] = byte;
    } else {
      closed_ = true;
    }
  }

  std::string Text() const { return std::string(bytes_.data(), size_); }

 private:
  const SystemLocale& system_;
  std::array<char, kCapacity> bytes_;
  std::size_t size_ = 0;
  bool closed_ = false;
};

}  // namespace koyomaru
