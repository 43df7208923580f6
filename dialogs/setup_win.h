#pragma once

#include <windows.h>

#include "dialogs/setup.h"
#include "platform/message_loop_win.h"

namespace koyomaru {

// Makes the settings dialog with its (hidden) window. The form is owned by `owner`; the window
// is owned by `ownerWindow`, the application's window, and shows modally through `loop`.
TF_Setup* CreateSetupDialog(Component* owner, SetupServices services, MessageLoop& loop,
                            HWND ownerWindow);

}  // namespace koyomaru
