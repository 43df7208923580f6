#pragma once

#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "platform/popup_menu.h"
#include "trayicon/tray_message.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

class TTrayIcon;

// At sign-in the program may start before the shell's notification area exists, or while the
// shell is too busy to answer; the shell's "TaskbarCreated" broadcast is the sign that it can
// take icons, and these tries cover a broadcast that came before the icon's window or a shell
// that was only slow. Five seconds apart, a try never waits on a busy shell that is still
// answering the last one; five minutes outlast a slow sign-in. Later only the broadcast tries.
constexpr unsigned kTrayRetryPeriodMs = 5000;
constexpr unsigned kTrayRetryTries = 60;

// The one hidden window of the process that the shell sends every tray icon's mouse messages
// to. It belongs to the owner of the tray icon that made it; when that owner destroys it, the
// next tray icon that needs a window makes a new one.
class TCallbackWindow : public Component {
 public:
  TCallbackWindow(Component* owner, TrayPlatform& platform);
  ~TCallbackWindow() override;

  // The window in use, or nullptr before the first tray icon and after its owner went.
  static TCallbackWindow* Shared();

  std::uintptr_t Handle() const { return native_->Handle(); }
  TrayPlatform& Platform() const { return platform_; }

  // The tray icon that most recently received a callback message; cleared when it is destroyed.
  TTrayIcon* CurrentInstance() const { return current_; }
  void ForgetInstance(const TTrayIcon* instance);

  // The shell's callback message: the icon ID and the mouse message over the icon.
  void HandleMouse(std::uint64_t iconId, TrayMouse mouse);
  // The same with what the keyboard asks for: Enter, Space, Shift+F10 or the Apps key on the
  // focused icon open the icon's menu at the icon itself, and when it is dismissed the focus
  // goes back to the notification area. A context-menu message that ends a right click is the
  // mouse's, whose press has opened the menu already.
  void HandleMessage(const TrayMessage& message);

  // The shell started afresh and knows no icons: every visible one is added again.
  void OnShellRestarted();

  // An icon that the shell refused is tried again every kTrayRetryPeriodMs, at most
  // kTrayRetryTries times, besides at every restart of the shell.
  void ScheduleRetry();
  // The retry timer: one more try for every icon still waiting to be added.
  void RetryPendingIcons();
  bool RetryScheduled() const { return retriesLeft_ > 0; }

  // The end of a single-click wait, on the UI thread. It acts on whatever window and current
  // instance exist when it runs, so a wait that outlives either touches nothing gone.
  static void SingleClickCompleted();

 private:
  void AutoPopup(bool leftButton, int x, int y);
  void KeyboardPopup(std::uint32_t iconId, int x, int y);
  // Popup, with no second menu from the keyboard while it shows; true when an item was chosen.
  bool TrackMenu(TPopupMenu& menu, int x, int y);
  // Handles the waiting messages and brings the owner forward, as a menu needs before it opens;
  // false when this window went meanwhile.
  bool PrepareMenu();

  TrayPlatform& platform_;
  std::unique_ptr<TrayWindowHandle> native_;
  TTrayIcon* current_ = nullptr;
  unsigned retriesLeft_ = 0;
  bool rightPressed_ = false;  // a right press whose context-menu message is still to come
  bool menuOpen_ = false;      // the shell repeats NIN_KEYSELECT for Enter: one menu is enough
};

}  // namespace koyomaru
