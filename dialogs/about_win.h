#pragma once

#include <windows.h>

#include "dialogs/about.h"
#include "platform/message_loop_win.h"

namespace koyomaru {

// Makes a new About box with its (hidden) window, reading the running executable's version
// block. The form is owned by `owner`; the window is owned by `ownerWindow`, the application's
// window, and it shows modally through `loop`. Errors while the box reads its data go to the
// application's error box.
TF_About* CreateAboutBox(Component* owner, Application& application, MessageLoop& loop,
                         HWND ownerWindow);

}  // namespace koyomaru
