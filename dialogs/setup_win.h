#pragma once

#include <windows.h>

#include "dialogs/setup.h"

namespace koyomaru {

// Makes the settings dialog with its (hidden) window. The form is owned by `owner`; the window
// is owned by `ownerWindow`, the application's window.
TF_Setup* CreateSetupDialog(Component* owner, SetupServices services, HWND ownerWindow);

}  // namespace koyomaru
