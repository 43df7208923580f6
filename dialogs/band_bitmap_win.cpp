#include "dialogs/band_bitmap_win.h"

#include <cstdint>
#include <vector>

#include "base/errors.h"

namespace koyomaru {

namespace {

struct ScreenDc {
  HDC dc = GetDC(nullptr);
  ~ScreenDc() { ReleaseDC(nullptr, dc); }
};

struct MemoryDc {
  HDC dc;
  HGDIOBJ previous = nullptr;
  explicit MemoryDc(HDC compatible) : dc(CreateCompatibleDC(compatible)) {}
  ~MemoryDc() {
    if (previous != nullptr) SelectObject(dc, previous);
    DeleteDC(dc);
  }
};

}  // namespace

BitmapHandle BitmapFromRaster(const Raster& raster, int width, int height) {
  ScreenDc screen;
  BitmapHandle bitmap(CreateCompatibleBitmap(screen.dc, width, height));
  MemoryDc memory(screen.dc);
  if (!bitmap || memory.dc == nullptr) throw EOutOfMemory("ビットマップを作成できません");
  memory.previous = SelectObject(memory.dc, bitmap.get());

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
  SetStretchBltMode(memory.dc, COLORONCOLOR);
  StretchDIBits(memory.dc, 0, 0, width, height, 0, 0, raster.Width(), raster.Height(),
                pixels.data(), &info, DIB_RGB_COLORS, SRCCOPY);
  return bitmap;
}

}  // namespace koyomaru
