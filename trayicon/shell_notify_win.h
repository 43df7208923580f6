#pragma once

#include <windows.h>

#include <shellapi.h>

#include "trayicon/tray_platform.h"

namespace koyomaru {

// The native record that Shell_NotifyIconW is given for a tray icon's record: the current
// form, whose size the shell reads in cbSize, with the tip in UTF-16. A tip is shown with
// NIF_SHOWTIP, which version 4 asks for.
NOTIFYICONDATAW NativeNotifyIconData(const NotifyIconRecord& record);

// The record of a balloon-only NIM_MODIFY: a silent warning in UTF-16 that keeps the icon's tip.
NOTIFYICONDATAW NativeBalloonData(const NotifyIconRecord& record, const std::string& title,
                                  const std::string& text);

// The notification area through Shell_NotifyIconW.
class ShellNotifyWin : public TrayShell {
 public:
  bool Add(const NotifyIconRecord& record) override;
  bool Modify(const NotifyIconRecord& record) override;
  bool Delete(const NotifyIconRecord& record) override;
  bool SetVersion(const NotifyIconRecord& record) override;
  bool SetFocus(const NotifyIconRecord& record) override;
  bool ShowBalloon(const NotifyIconRecord& record, const std::string& title,
                   const std::string& text) override;
};

}  // namespace koyomaru
