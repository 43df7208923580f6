// Checks, on Windows or under Wine, that the resources linked from koyomaru_resources are the
// ones the program and other tools rely on: the icons by name and with every image the icon
// format promises, the version block's Japanese string table and the manifest. Prints one line
// per failed check and exits 1 if any failed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "base/win_handles.h"
#include "resources/resource_ids.h"

namespace {

int failures = 0;

void Check(bool ok, const std::string& what) {
  if (!ok) {
    ++failures;
    std::printf("FAILED: %s\n", what.c_str());
  }
}

using koyomaru::UniqueBitmap;
using koyomaru::UniqueIcon;
using koyomaru::WindowDc;

// Width and height of an icon's colour image (of its mask for a monochrome icon).
SIZE IconSize(HICON icon) {
  ICONINFO info{};
  SIZE size{0, 0};
  if (!GetIconInfo(icon, &info)) return size;
  UniqueBitmap color(info.hbmColor);
  UniqueBitmap mask(info.hbmMask);
  BITMAP bitmap{};
  if (GetObjectA(color ? color.get() : mask.get(), sizeof bitmap, &bitmap)) {
    size.cx = bitmap.bmWidth;
    size.cy = color ? bitmap.bmHeight : bitmap.bmHeight / 2;
  }
  return size;
}

#pragma pack(push, 2)
struct GroupIconEntry {
  BYTE width;
  BYTE height;
  BYTE color_count;
  BYTE reserved;
  WORD planes;
  WORD bit_count;
  DWORD bytes_in_resource;
  WORD id;
};
struct GroupIconHeader {
  WORD reserved;
  WORD type;
  WORD count;
};
#pragma pack(pop)

struct ImageFormat {
  int size;
  int bits;
  bool operator==(const ImageFormat&) const = default;
};

// The images an icon group lists, as (size, bits per pixel).
std::vector<ImageFormat> IconImages(HMODULE module, const char* name) {
  std::vector<ImageFormat> images;
  HRSRC found = FindResourceA(module, name, MAKEINTRESOURCEA(14));  // RT_GROUP_ICON
  if (!found) return images;
  const auto* bytes = static_cast<const BYTE*>(LockResource(LoadResource(module, found)));
  const DWORD length = SizeofResource(module, found);
  if (!bytes || length < sizeof(GroupIconHeader)) return images;
  GroupIconHeader header;
  std::memcpy(&header, bytes, sizeof header);
  for (WORD i = 0; i < header.count; ++i) {
    const size_t offset = sizeof header + i * sizeof(GroupIconEntry);
    if (offset + sizeof(GroupIconEntry) > length) break;
    GroupIconEntry entry;
    std::memcpy(&entry, bytes + offset, sizeof entry);
    images.push_back({entry.width == 0 ? 256 : entry.width, entry.bit_count});
  }
  return images;
}

std::string Describe(const std::vector<ImageFormat>& images) {
  std::string text;
  for (const ImageFormat& image : images) {
    text += " " + std::to_string(image.size) + "px/" + std::to_string(image.bits);
  }
  return text;
}

// True when the icon's colour image has 32 bits per pixel and some pixel's alpha is not 0: an
// icon without alpha comes back with every alpha byte 0.
bool HasAlpha(HICON icon) {
  ICONINFO info{};
  if (!GetIconInfo(icon, &info)) return false;
  UniqueBitmap color(info.hbmColor);
  UniqueBitmap mask(info.hbmMask);
  BITMAP bitmap{};
  if (!color || !GetObjectA(color.get(), sizeof bitmap, &bitmap) || bitmap.bmBitsPixel != 32) {
    return false;
  }
  BITMAPINFO format{};
  format.bmiHeader.biSize = sizeof format.bmiHeader;
  format.bmiHeader.biWidth = bitmap.bmWidth;
  format.bmiHeader.biHeight = -bitmap.bmHeight;
  format.bmiHeader.biPlanes = 1;
  format.bmiHeader.biBitCount = 32;
  format.bmiHeader.biCompression = BI_RGB;
  std::vector<DWORD> pixels(static_cast<size_t>(bitmap.bmWidth) * bitmap.bmHeight);
  const WindowDc screen(nullptr);
  const int rows = GetDIBits(screen.get(), color.get(), 0, bitmap.bmHeight, pixels.data(), &format,
                             DIB_RGB_COLORS);
  if (rows != bitmap.bmHeight) return false;
  for (DWORD pixel : pixels) {
    if ((pixel >> 24) != 0) return true;
  }
  return false;
}

// The icon lists exactly the wanted images, and each true-colour size loads at that size with
// its alpha channel: drawn for the size, not scaled from another.
void CheckIconImages(HINSTANCE instance, const char* name, const std::vector<int>& trueColour,
                     const std::vector<int>& palette) {
  std::vector<ImageFormat> want;
  for (int size : trueColour) want.push_back({size, 32});
  for (int bits : {8, 4}) {
    for (int size : palette) want.push_back({size, bits});
  }
  std::vector<ImageFormat> have = IconImages(instance, name);
  auto order = [](const ImageFormat& a, const ImageFormat& b) {
    return a.bits != b.bits ? a.bits > b.bits : a.size < b.size;
  };
  std::sort(want.begin(), want.end(), order);
  std::sort(have.begin(), have.end(), order);
  Check(have == want, std::string(name) + " holds" + Describe(have) + ", want" + Describe(want));

  for (int size : trueColour) {
    const std::string what = std::string(name) + " at " + std::to_string(size) + " px";
    UniqueIcon icon(
        static_cast<HICON>(LoadImageA(instance, name, IMAGE_ICON, size, size, LR_DEFAULTCOLOR)));
    Check(icon != nullptr, "LoadImageA(" + what + ")");
    if (!icon) continue;
    const SIZE loaded = IconSize(icon.get());
    Check(loaded.cx == size && loaded.cy == size, what + " loads at that size");
    Check(HasAlpha(icon.get()), what + " is true colour with alpha");
  }
}

void CheckIcons(HINSTANCE instance) {
  // The About box takes the shared icon by name, at the system's standard size.
  HICON main_icon = LoadIconA(instance, KOYOMARU_RES_MAINICON);
  Check(main_icon != nullptr, "LoadIconA(MAINICON)");
  if (main_icon) {
    const SIZE size = IconSize(main_icon);
    Check(size.cx == GetSystemMetrics(SM_CXICON) && size.cy == GetSystemMetrics(SM_CYICON),
          "MAINICON loads at the standard icon size");
  }
  CheckIconImages(instance, KOYOMARU_RES_MAINICON, {16, 20, 24, 32, 40, 48, 64, 96, 128, 256},
                  {16, 32});
  CheckIconImages(instance, KOYOMARU_RES_TRAYICON, {16, 20, 24, 32, 40, 48}, {16});

  // The tray takes its icon at the small-icon size of the display's scale.
  const int small = GetSystemMetrics(SM_CXSMICON);
  UniqueIcon tray(static_cast<HICON>(LoadImageA(instance, KOYOMARU_RES_TRAYICON, IMAGE_ICON, small,
                                                GetSystemMetrics(SM_CYSMICON), 0)));
  Check(tray != nullptr, "LoadImageA(TRAYICON) at the small-icon size");
  if (tray) {
    const SIZE size = IconSize(tray.get());
    Check(size.cx == small && HasAlpha(tray.get()),
          "TRAYICON loads at the small-icon size, " + std::to_string(small) + " px, with alpha");
  }
}

class VersionBlock {
 public:
  explicit VersionBlock(const char* path) {
    DWORD ignored = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &ignored);
    if (size == 0) return;
    data_.resize(size);
    if (!GetFileVersionInfoA(path, 0, size, data_.data())) data_.clear();
  }

  bool Read() const { return !data_.empty(); }

  // The value of `key` in the Japanese string table, or nothing when the query fails.
  bool Query(const char* key, std::string* value) {
    std::string sub_block = std::string(KOYOMARU_RES_VERSION_TABLE) + key;
    void* text = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), sub_block.c_str(), &text, &length) || !text) return false;
    *value = static_cast<const char*>(text);
    return true;
  }

  const VS_FIXEDFILEINFO* Fixed() {
    void* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), "\\", &info, &length) || length < sizeof(VS_FIXEDFILEINFO))
      return nullptr;
    return static_cast<const VS_FIXEDFILEINFO*>(info);
  }

  bool Translation(WORD* language, WORD* code_page) {
    void* info = nullptr;
    UINT length = 0;
    if (!VerQueryValueA(data_.data(), "\\VarFileInfo\\Translation", &info, &length) || length < 4)
      return false;
    const auto* words = static_cast<const WORD*>(info);
    *language = words[0];
    *code_page = words[1];
    return true;
  }

 private:
  std::vector<char> data_;
};

std::string Hex(std::string_view bytes) {
  std::string out;
  char buffer[4];
  for (unsigned char byte : bytes) {
    std::snprintf(buffer, sizeof buffer, "%02X ", byte);
    out += buffer;
  }
  return out;
}

void CheckVersion() {
  char path[MAX_PATH];
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  Check(length > 0 && length < sizeof path, "GetModuleFileNameA");
  VersionBlock block(path);
  Check(block.Read(), "GetFileVersionInfoSizeA/GetFileVersionInfoA on the own executable");
  if (!block.Read()) return;

  // Written as bytes so the check holds whatever the compiler does with literals: this is
  // "KSW-暦丸くん(爆)" in code page 932.
  const std::string product_name = "KSW-\x97\xEF\x8A\xDB\x82\xAD\x82\xF1(\x94\x9A)";
  struct Case {
    const char* key;
    std::string want;
  };
  const Case cases[] = {
      {"FileVersion", "0.0.3.50"},
      {"ProductVersion", "Release"},
      {"LegalCopyright", "(C) 2026 The Koyomaru developers"},
      {"ProductName", product_name},
      {"FileDescription", product_name},
      {"OriginalFilename", "koyomaru.exe"},
  };
  for (const Case& c : cases) {
    std::string value;
    if (!block.Query(c.key, &value)) {
      Check(false, std::string("VerQueryValueA ") + c.key);
      continue;
    }
    Check(value == c.want,
          std::string(c.key) + " is [" + Hex(value) + "], want [" + Hex(c.want) + "]");
  }
  std::string missing;
  Check(!block.Query("NoSuchKey", &missing), "a missing key is refused");

  const VS_FIXEDFILEINFO* fixed = block.Fixed();
  Check(fixed && fixed->dwSignature == VS_FFI_SIGNATURE, "the fixed file information");
  if (fixed) {
    Check(fixed->dwFileVersionMS == MAKELONG(0, 0) && fixed->dwFileVersionLS == MAKELONG(50, 3),
          "FILEVERSION 0,0,3,50");
  }
  WORD language = 0;
  WORD code_page = 0;
  Check(block.Translation(&language, &code_page) && language == 0x411 && code_page == 932,
        "Translation 0x411, 932");
}

void CheckManifest(HINSTANCE instance) {
  HRSRC found = FindResourceA(instance, MAKEINTRESOURCEA(1), MAKEINTRESOURCEA(24));  // RT_MANIFEST
  Check(found != nullptr, "RT_MANIFEST resource 1");
  if (!found) return;
  const auto* text = static_cast<const char*>(LockResource(LoadResource(instance, found)));
  const std::string_view manifest(text ? text : "", text ? SizeofResource(instance, found) : 0);
  for (const char* part : {"Microsoft.Windows.Common-Controls", "6.0.0.0", "asInvoker",
                           "<dpiAware xmlns=\"http://schemas.microsoft.com/SMI/2005/"
                           "WindowsSettings\">true</dpiAware>",
                           "<longPathAware xmlns=\"http://schemas.microsoft.com/SMI/2016/"
                           "WindowsSettings\">true</longPathAware>"}) {
    Check(manifest.find(part) != std::string_view::npos, std::string("the manifest names ") + part);
  }
}

}  // namespace

int main() {
  HINSTANCE instance = GetModuleHandleA(nullptr);
  CheckIcons(instance);
  CheckVersion();
  CheckManifest(instance);
  if (failures == 0) std::printf("all resource checks passed\n");
  return failures == 0 ? 0 : 1;
}
