#pragma once

#include "trayicon/tray_platform.h"

namespace koyomaru {

// One wait of the double-click time plus 50 ms after a left release, on a worker of its own;
// its end runs TCallbackWindow::SingleClickCompleted on the UI thread. It knows no tray icon:
// the completion looks at the current instance when it runs.
class TSingleClick {
 public:
  static constexpr unsigned kExtraMilliseconds = 50;

  static void Start(TrayPlatform& platform);
};

}  // namespace koyomaru
