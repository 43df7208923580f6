/*
 * Turns the two raw parameters of a tray callback into one TrayMessage, whichever layout the shell
 * used. The high word of lParam picks the layout, and both paths share one message table.
 */
#include "trayicon/tray_message.h"

namespace koyomaru {

namespace {

TrayMouse MouseOf(std::uint32_t message) {
  switch (message) {
    case kWmMouseMove:
      return TrayMouse::kMove;
    case kWmLButtonDown:
      return TrayMouse::kLeftDown;
    case kWmLButtonUp:
      return TrayMouse::kLeftUp;
    case kWmLButtonDblClk:
      return TrayMouse::kLeftDoubleClick;
    case kWmRButtonDown:
      return TrayMouse::kRightDown;
    case kWmRButtonUp:
      return TrayMouse::kRightUp;
    case kWmMButtonDown:
      return TrayMouse::kMiddleDown;
    case kWmMButtonUp:
      return TrayMouse::kMiddleUp;
    case kWmContextMenu:
      return TrayMouse::kContextMenu;
    case kNinKeySelect:
      return TrayMouse::kKeySelect;
    default:
      return TrayMouse::kOther;
  }
}

// A coordinate is a signed 16-bit word: left of or above the primary monitor it is negative.
int SignedWord(std::uint64_t value) { return static_cast<std::int16_t>(value & 0xFFFF); }

}  // namespace

TrayMessage DecodeTrayMessage(std::uint64_t wParam, std::int64_t lParam) {
  const auto bits = static_cast<std::uint64_t>(lParam);
  const auto id = static_cast<std::uint32_t>((bits >> 16) & 0xFFFF);
  if (id == 0) {
    // The high word is zero here, so bits above 0xFFFF can only lie beyond 32 bits; the cast drops
    // them, hence the range check. The anchor stays (0, 0).
    const auto message = static_cast<std::uint32_t>(bits & 0xFFFFFFFF);
    return {static_cast<std::uint32_t>(wParam),
            bits > 0xFFFF ? TrayMouse::kOther : MouseOf(message)};
  }
  // For example, lParam 0x0003007B with wParam 0xFFF60014 gives icon 3, kContextMenu and the
  // anchor (20, -10).
  return {id, MouseOf(bits & 0xFFFF), SignedWord(wParam), SignedWord(wParam >> 16)};
}

}  // namespace koyomaru
