#pragma once

#include <windows.h>

#include "dialogs/gdi_win.h"
#include "dialogs/raster.h"

namespace koyomaru {

// A screen-compatible bitmap of `width` x `height` pixels showing the raster, stretched when
// the sizes differ (a display scaled above 96 dots per inch).
BitmapHandle BitmapFromRaster(const Raster& raster, int width, int height);

}  // namespace koyomaru
