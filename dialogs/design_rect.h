#pragma once

namespace koyomaru {

// A rectangle in pixels at 96 dots per inch: the layout as designed.
struct DesignRect {
  int left, top, width, height;
};

}  // namespace koyomaru
