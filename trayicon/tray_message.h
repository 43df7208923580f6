#pragma once

#include <cstdint>

namespace koyomaru {

// What the shell reports about a tray icon, as the routing sees it. kOther is any message that
// only makes the icon current (a right or middle double click, a left click's NIN_SELECT).
enum class TrayMouse {
  kMove,
  kLeftDown,
  kLeftUp,
  kLeftDoubleClick,
  kRightDown,
  kRightUp,
  kMiddleDown,
  kMiddleUp,
  // The icon's menu asked for: WM_CONTEXTMENU (Shift+F10, the Apps key, or after a right click)
  // and NIN_KEYSELECT (Enter or Space on the focused icon).
  kContextMenu,
  kKeySelect,
  kOther,
};

// One callback message decoded: with NOTIFYICON_VERSION_4 the shell puts the message in the low
// word of lParam, the icon ID in its high word and the icon's anchor point (screen coordinates,
// signed) in wParam; the first version put the ID in wParam and the message in lParam.
struct TrayMessage {
  std::uint32_t iconId = 0;
  TrayMouse mouse = TrayMouse::kOther;
  int anchorX = 0;
  int anchorY = 0;
  friend bool operator==(const TrayMessage&, const TrayMessage&) = default;
};

// The window messages that the shell reports, numbered as Windows numbers them.
inline constexpr std::uint32_t kWmContextMenu = 0x007B;
inline constexpr std::uint32_t kWmMouseMove = 0x0200;
inline constexpr std::uint32_t kWmLButtonDown = 0x0201;
inline constexpr std::uint32_t kWmLButtonUp = 0x0202;
inline constexpr std::uint32_t kWmLButtonDblClk = 0x0203;
inline constexpr std::uint32_t kWmRButtonDown = 0x0204;
inline constexpr std::uint32_t kWmRButtonUp = 0x0205;
inline constexpr std::uint32_t kWmMButtonDown = 0x0207;
inline constexpr std::uint32_t kWmMButtonUp = 0x0208;
inline constexpr std::uint32_t kNinSelect = 0x0400;     // WM_USER
inline constexpr std::uint32_t kNinKeySelect = 0x0401;  // NIN_SELECT | NINF_KEY

// Either form: icon IDs start at 1, so only a version-4 message has a high word in lParam. An
// icon whose NIM_SETVERSION the shell refused keeps sending the first form.
TrayMessage DecodeTrayMessage(std::uint64_t wParam, std::int64_t lParam);

}  // namespace koyomaru
