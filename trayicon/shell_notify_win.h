#pragma once

#include "trayicon/tray_platform.h"

namespace koyomaru {

// The notification area through Shell_NotifyIconA with the first form of NOTIFYICONDATAA.
class ShellNotifyWin : public TrayShell {
 public:
  bool Add(const NotifyIconRecord& record) override;
  bool Modify(const NotifyIconRecord& record) override;
  bool Delete(const NotifyIconRecord& record) override;
};

}  // namespace koyomaru
