#pragma once

#include <cstdint>
#include <functional>
#include <memory>

namespace koyomaru {

// One icon image as the platform holds it; the handle is what the shell is given (an HICON on
// Windows). A platform image frees its handle when the last holder lets go of it.
class IconImage {
 public:
  virtual ~IconImage() = default;
  virtual std::uintptr_t Handle() const = 0;
};

// An image that only names a handle and frees nothing (system icons, test values).
class BorrowedIconImage : public IconImage {
 public:
  explicit BorrowedIconImage(std::uintptr_t handle) : handle_(handle) {}
  std::uintptr_t Handle() const override { return handle_; }

 private:
  std::uintptr_t handle_;
};

// An icon picture that may be empty; copies share the image. Every change of the image
// raises onChange.
class TIcon {
 public:
  TIcon() = default;
  TIcon(const TIcon&) = delete;
  TIcon& operator=(const TIcon&) = delete;

  std::uintptr_t Handle() const { return image_ ? image_->Handle() : 0; }
  bool Empty() const { return Handle() == 0; }
  const std::shared_ptr<const IconImage>& Image() const { return image_; }

  void SetImage(std::shared_ptr<const IconImage> image);
  // Takes over the other icon's image, sharing it.
  void Assign(const TIcon& other) { SetImage(other.image_); }
  void Clear() { SetImage(nullptr); }

  std::function<void()> onChange;

 private:
  std::shared_ptr<const IconImage> image_;
};

}  // namespace koyomaru
