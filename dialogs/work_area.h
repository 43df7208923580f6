#pragma once

namespace koyomaru {

// A rectangle in screen coordinates, right and bottom exclusive, as Windows keeps them.
struct ScreenRect {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const ScreenRect&, const ScreenRect&) = default;
};

// Where a dialog of the given outer size opens: in the middle of the work area (the monitor
// without its taskbars) when `centred`, else where the system put it (`placed`) moved just far
// enough to lie inside it. A dialog larger than the work area keeps its top left corner in,
// so that its caption and its first controls can be reached.
ScreenRect PlaceInWorkArea(const ScreenRect& placed, const ScreenRect& workArea, bool centred);

}  // namespace koyomaru
