#pragma once

#include "trayicon/callback_window_win.h"
#include "trayicon/click_waiter_win.h"
#include "trayicon/message_window_win.h"
#include "trayicon/shell_notify_win.h"
#include "trayicon/tray_system_win.h"

namespace koyomaru {

// The tray icons' platform on Windows, bound for as long as this object lives. Make it on the
// UI thread before the first tray icon, and let it go after the forms that own tray icons.
class Win32TrayPlatform {
 public:
  Win32TrayPlatform();
  ~Win32TrayPlatform();
  Win32TrayPlatform(const Win32TrayPlatform&) = delete;
  Win32TrayPlatform& operator=(const Win32TrayPlatform&) = delete;

  // Receives what a tray event handler, a menu or a click completion throws.
  void SetErrorReporter(TrayErrorReporter reporter) { reporter_ = std::move(reporter); }
  // How to find a form's window for SetForegroundWindow before a menu pops up.
  void SetFormWindow(std::function<HWND(TForm&)> formWindow) {
    system_.formWindow = std::move(formWindow);
  }
  // The application's processing of pending messages, instead of the plain PeekMessage loop.
  void SetProcessMessages(std::function<void()> processMessages) {
    system_.processMessages = std::move(processMessages);
  }

  TrayPlatform& Platform() { return platform_; }

 private:
  TrayErrorReporter reporter_ = ReportToDebugger;
  ShellNotifyWin shell_;
  CallbackWindowFactoryWin windows_{reporter_};
  TraySystemWin system_;
  ClickWaiterWin waiter_{reporter_};
  TrayPlatform platform_{shell_, windows_, system_, waiter_};
  TrayPlatform* previous_ = nullptr;
};

}  // namespace koyomaru
