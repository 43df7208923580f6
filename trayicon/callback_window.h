#pragma once

#include <cstdint>
#include <memory>

#include "platform/component.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

class TTrayIcon;

// A mouse message over a tray icon, as the binding decodes it; kOther is any other message
// (a right or middle double click), which makes the icon current and raises nothing.
enum class TrayMouse {
  kMove,
  kLeftDown,
  kLeftUp,
  kLeftDoubleClick,
  kRightDown,
  kRightUp,
  kMiddleDown,
  kMiddleUp,
  kOther,
};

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

  // The shell started afresh and knows no icons: every visible one is added again.
  void OnShellRestarted();

  // The end of a single-click wait, on the UI thread. It acts on whatever window and current
  // instance exist when it runs, so a wait that outlives either touches nothing gone.
  static void SingleClickCompleted();

 private:
  void AutoPopup(bool leftButton, int x, int y);

  TrayPlatform& platform_;
  std::unique_ptr<TrayWindowHandle> native_;
  TTrayIcon* current_ = nullptr;
};

}  // namespace koyomaru
