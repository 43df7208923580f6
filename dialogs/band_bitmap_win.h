#pragma once

#include <windows.h>

#include "base/win_handles.h"
#include "dialogs/raster.h"

namespace koyomaru {

// A screen-compatible bitmap of `width` x `height` pixels showing the raster, stretched when
// the sizes differ (a display scaled above 96 dots per inch).
UniqueBitmap BitmapFromRaster(const Raster& raster, int width, int height);

}  // namespace koyomaru
