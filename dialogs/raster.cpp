/*
 * Stores the picture in one row-by-row vector and fills rectangles in it.
 */
#include "dialogs/raster.h"

#include <algorithm>

namespace koyomaru {

// Negative sizes become 0 first; converted to size_t they would be huge.
Raster::Raster(int width, int height)
    : width_(std::max(width, 0)),
      height_(std::max(height, 0)),
      pixels_(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_)) {}

void Raster::FillRect(int left, int top, int right, int bottom, Rgb colour) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, width_);
  bottom = std::min(bottom, height_);
  // A rectangle wholly outside leaves an empty range, so nothing is written.
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) pixels_[Index(x, y)] = colour;
  }
}

}  // namespace koyomaru
