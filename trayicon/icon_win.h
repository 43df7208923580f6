#pragma once

#include <windows.h>

#include <memory>

#include "trayicon/icon.h"

namespace koyomaru {

// An HICON for a TIcon. Icons the program made (CreateIconIndirect, LoadImageA without
// LR_SHARED) are destroyed with their last holder; shared system icons are only named.
std::shared_ptr<const IconImage> OwnedIconImage(HICON icon);
std::shared_ptr<const IconImage> SharedIconImage(HICON icon);

// The small (16x16) version of an icon resource of the module, or none when it has no such icon.
std::shared_ptr<const IconImage> LoadSmallIconResource(HINSTANCE module, const char* name);

}  // namespace koyomaru
