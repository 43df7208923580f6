#include "dialogs/header_band.h"

#include <cstdint>

namespace koyomaru {

void PaintHeaderBand(Raster& picture) {
  const int step = picture.Width() / 256 + 1;
  for (int i = 1; i <= 256; ++i) {
    // i * 127/256 is exact in a double, so truncation gives 128 + (127 * i) div 256.
    const auto c = static_cast<std::uint8_t>(static_cast<int>(i * (127.0 / 256.0) + 128));
    picture.FillRect((i - 1) * step, 0, i * step, picture.Height(), Rgb{c, c, 255});
  }
}

}  // namespace koyomaru
