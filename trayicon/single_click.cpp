/*
 * Adds a margin to the system's double-click time: a setting of 500 ms gives a 550 ms wait.
 */
#include "trayicon/single_click.h"

#include "trayicon/callback_window.h"

namespace koyomaru {

void TSingleClick::Start(TrayPlatform& platform) {
  platform.waiter.StartWait(platform.system.DoubleClickTime() + kExtraMilliseconds,
                            &TCallbackWindow::SingleClickCompleted);
}

}  // namespace koyomaru
