#pragma once

#include <array>
#include <cstdint>

namespace koyomaru {

// The tray callback message: the first private window message plus 200.
constexpr std::uint32_t kTrayCallbackMessage = 1224;

constexpr std::size_t kNotifyIconTipSize = 64;

constexpr std::uint32_t kNifMessage = 0x1;
constexpr std::uint32_t kNifIcon = 0x2;
constexpr std::uint32_t kNifTip = 0x4;

// What a tray icon tells the shell about itself; the binding turns it into the native record,
// whose size it sets.
struct NotifyIconRecord {
  std::uintptr_t hWnd = 0;
  std::uint32_t uID = 0;
  std::uint32_t uFlags = 0;
  std::uint32_t uCallbackMessage = 0;
  std::uintptr_t hIcon = 0;
  std::array<char, kNotifyIconTipSize> szTip{};
};

}  // namespace koyomaru
