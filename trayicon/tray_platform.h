#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "trayicon/notify_icon_record.h"

namespace koyomaru {

class TCallbackWindow;
class TForm;

// The notification area: add, modify and delete an entry named by (window, ID).
class TrayShell {
 public:
  virtual ~TrayShell() = default;
  virtual bool Add(const NotifyIconRecord& record) = 0;
  virtual bool Modify(const NotifyIconRecord& record) = 0;
  virtual bool Delete(const NotifyIconRecord& record) = 0;
  // NIM_SETVERSION with NOTIFYICON_VERSION_4: the shell then reports the keyboard too, and the
  // icon's anchor point with every message.
  virtual bool SetVersion(const NotifyIconRecord& record) = 0;
  // NIM_SETFOCUS: the keyboard focus back to the icon in the notification area.
  virtual bool SetFocus(const NotifyIconRecord& record) = 0;
  // NIM_MODIFY with NIF_INFO: a warning balloon (a notification on Windows 10 and later) from
  // the icon, code page 932 text; the icon itself stays as it is.
  virtual bool ShowBalloon(const NotifyIconRecord& record, const std::string& title,
                           const std::string& text) = 0;
};

// The native window behind a callback window; it lives exactly as long as this object.
class TrayWindowHandle {
 public:
  virtual ~TrayWindowHandle() = default;
  virtual std::uintptr_t Handle() const = 0;
  // A timer on the UI thread that calls the target's RetryPendingIcons every period until
  // stopped; starting it again restarts it.
  virtual void StartRetryTimer(unsigned periodMs) = 0;
  virtual void StopRetryTimer() = 0;
};

// Creates the native window that hands the shell's messages for `target` to it
// (HandleMouse, OnShellRestarted, RetryPendingIcons).
class TrayWindowFactory {
 public:
  virtual ~TrayWindowFactory() = default;
  virtual std::unique_ptr<TrayWindowHandle> Create(TCallbackWindow& target) = 0;
};

struct CursorPoint {
  int x = 0;
  int y = 0;
};

// The few user-interface services the mouse routing needs.
class TraySystem {
 public:
  virtual ~TraySystem() = default;
  virtual CursorPoint CursorPos() = 0;
  virtual void BringToForeground(TForm& form) = 0;
  // Handles every message waiting for the UI thread, then returns.
  virtual void ProcessMessages() = 0;
  virtual unsigned DoubleClickTime() = 0;
};

// Waits on a worker thread, then runs the completion on the UI thread while the worker waits
// for it to finish.
class ClickWaiter {
 public:
  virtual ~ClickWaiter() = default;
  virtual void StartWait(unsigned milliseconds, std::function<void()> completion) = 0;
};

struct TrayPlatform {
  TrayShell& shell;
  TrayWindowFactory& windows;
  TraySystem& system;
  ClickWaiter& waiter;
};

// The platform that tray icons constructed from now on use; it must outlive them and their
// callback window. Returns the one bound before.
TrayPlatform* BindTrayPlatform(TrayPlatform* platform);
TrayPlatform* BoundTrayPlatform();

}  // namespace koyomaru
