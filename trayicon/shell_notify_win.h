#pragma once

#include <windows.h>

#include <shellapi.h>

#include "trayicon/tray_platform.h"

namespace koyomaru {

// The native record that Shell_NotifyIconA is given for a tray icon's record: the first form,
// whose size the shell reads in cbSize.
NOTIFYICONDATAA NativeNotifyIconData(const NotifyIconRecord& record);

// The notification area through Shell_NotifyIconA with the first form of NOTIFYICONDATAA.
class ShellNotifyWin : public TrayShell {
 public:
  bool Add(const NotifyIconRecord& record) override;
  bool Modify(const NotifyIconRecord& record) override;
  bool Delete(const NotifyIconRecord& record) override;
};

}  // namespace koyomaru
