#pragma once

#include "platform/exception_boundary.h"
#include "platform/message_loop_win.h"
#include "trayicon/callback_window_win.h"
#include "trayicon/click_waiter_win.h"
#include "trayicon/shell_notify_win.h"
#include "trayicon/tray_system_win.h"

namespace koyomaru {

// The tray icons' platform on Windows, bound for as long as this object lives. Make it on the
// UI thread before the first tray icon, and let it go after the forms that own tray icons.
class Win32TrayPlatform {
 public:
  // What a tray event handler, a menu or a click completion throws goes to `report`; waiting
  // messages are handled through `loop` before a menu pops up.
  Win32TrayPlatform(const ErrorReporter& report, MessageLoop& loop);
  ~Win32TrayPlatform();
  Win32TrayPlatform(const Win32TrayPlatform&) = delete;
  Win32TrayPlatform& operator=(const Win32TrayPlatform&) = delete;

  TrayPlatform& Platform() { return platform_; }

 private:
  ShellNotifyWin shell_;
  CallbackWindowFactoryWin windows_;
  TraySystemWin system_;
  ClickWaiterWin waiter_;
  TrayPlatform platform_{
      .shell = shell_, .windows = windows_, .system = system_, .waiter = waiter_};
  TrayPlatform* previous_ = nullptr;
};

}  // namespace koyomaru
