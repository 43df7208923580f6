#pragma once

#include <windows.h>

#include <memory>

#include "trayicon/icon.h"

namespace koyomaru {

// An HICON that the program made (CreateIconIndirect, LoadImageA without LR_SHARED) for a
// TIcon, destroyed with its last holder.
std::shared_ptr<const IconImage> OwnedIconImage(HICON icon);

// An icon resource of the module at the system's small-icon size (SM_CXSMICON, which grows with
// the display's scale), or none when it has no such icon. Windows takes the image of that size
// when the icon has one, and stretches the nearest otherwise.
std::shared_ptr<const IconImage> LoadSmallIconResource(HINSTANCE module, const wchar_t* name);

}  // namespace koyomaru
