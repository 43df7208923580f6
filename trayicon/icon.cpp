/*
 * Stores the new image before raising onChange, so the handler already sees it.
 */
#include "trayicon/icon.h"

namespace koyomaru {

void TIcon::SetImage(std::shared_ptr<const IconImage> image) {
  image_ = std::move(image);
  if (onChange) onChange();
}

}  // namespace koyomaru
