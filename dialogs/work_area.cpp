#include "dialogs/work_area.h"

#include <algorithm>

namespace koyomaru {

namespace {

// The start of a span of `size` on the axis [low, high), from `wanted`.
int Fit(int wanted, int size, int low, int high) {
  return std::max(low, std::min(wanted, high - size));
}

}  // namespace

ScreenRect PlaceInWorkArea(const ScreenRect& placed, const ScreenRect& workArea, bool centred) {
  const int width = placed.right - placed.left;
  const int height = placed.bottom - placed.top;
  int left = placed.left;
  int top = placed.top;
  if (centred) {
    left = workArea.left + (workArea.right - workArea.left - width) / 2;
    top = workArea.top + (workArea.bottom - workArea.top - height) / 2;
  }
  left = Fit(left, width, workArea.left, workArea.right);
  top = Fit(top, height, workArea.top, workArea.bottom);
  return {left, top, left + width, top + height};
}

}  // namespace koyomaru
