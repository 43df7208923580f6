#pragma once

#include "dialogs/raster.h"

namespace koyomaru {

// The settings dialog's header: 256 steps from light blue-grey to white-blue, each step a
// block (width / 256 + 1) pixels wide, cut off at the picture's right edge.
void PaintHeaderBand(Raster& picture);

}  // namespace koyomaru
