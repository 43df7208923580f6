/*
 * Wraps icon handles in shared images that own them, so the handle goes with the last holder.
 * LoadSmallIconResource loads without LR_SHARED, which is what lets OwnedIconImage take the handle
 * over; a failed load gives a null handle and so no image.
 */
#include "trayicon/icon_win.h"

#include "base/win_handles.h"

namespace koyomaru {

namespace {
class OwnedIcon : public IconImage {
 public:
  explicit OwnedIcon(HICON icon) : icon_(icon) {}
  std::uintptr_t Handle() const override { return reinterpret_cast<std::uintptr_t>(icon_.get()); }

 private:
  UniqueIcon icon_;
};
}  // namespace

std::shared_ptr<const IconImage> OwnedIconImage(HICON icon) {
  if (icon == nullptr) return nullptr;
  return std::make_shared<OwnedIcon>(icon);
}

std::shared_ptr<const IconImage> LoadSmallIconResource(HINSTANCE module, const wchar_t* name) {
  return OwnedIconImage(static_cast<HICON>(LoadImageW(
      module, name, IMAGE_ICON, GetSystemMetrics(SM_CXSMICON), GetSystemMetrics(SM_CYSMICON), 0)));
}

}  // namespace koyomaru
