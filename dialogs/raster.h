#pragma once

#include <vector>

#include "dialogs/controls.h"

namespace koyomaru {

// A picture in memory: rows of RGB pixels, top row first.
class Raster {
 public:
  Raster(int width, int height);

  int Width() const { return width_; }
  int Height() const { return height_; }
  const std::vector<Rgb>& Pixels() const { return pixels_; }

  // Fills [left, right) x [top, bottom), clipped to the picture.
  void FillRect(int left, int top, int right, int bottom, Rgb colour);

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(width_) +
           static_cast<std::size_t>(x);
  }

  int width_;
  int height_;
  std::vector<Rgb> pixels_;
};

}  // namespace koyomaru
