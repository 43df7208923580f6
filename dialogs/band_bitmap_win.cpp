#include "dialogs/band_bitmap_win.h"

#include <cstdint>
#include <vector>

#include "base/errors.h"

namespace koyomaru {

UniqueBitmap BitmapFromRaster(const Raster& raster, int width, int height) {
  const WindowDc screen(nullptr);
  UniqueBitmap bitmap(CreateCompatibleBitmap(screen.get(), width, height));
  const UniqueMemoryDc memory(CreateCompatibleDC(screen.get()));
  if (!bitmap || !memory) throw EOutOfMemory("ビットマップを作成できません");
  // Deselected again on return: a bitmap can be selected into one device context at a time,
  // and the caller draws it through its own.
  const DcSelection drawing(memory.get(), bitmap.get());

  std::vector<std::uint32_t> pixels;
  pixels.reserve(raster.Pixels().size());
  for (const Rgb& colour : raster.Pixels()) {
    pixels.push_back(std::uint32_t{colour.red} << 16 | std::uint32_t{colour.green} << 8 |
                     colour.blue);
  }
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof info.bmiHeader;
  info.bmiHeader.biWidth = raster.Width();
  info.bmiHeader.biHeight = -raster.Height();  // top row first
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  SetStretchBltMode(memory.get(), COLORONCOLOR);
  StretchDIBits(memory.get(), 0, 0, width, height, 0, 0, raster.Width(), raster.Height(),
                pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  return bitmap;
}

}  // namespace koyomaru
