/*
 * Turns the shell's callback messages into tray-icon handlers and popup menus, and tries refused
 * icons again on a timer. HandleMessage separates keyboard requests from the mouse's and passes
 * the latter to HandleMouse; both routes look the icon up by its ID, make it current_ and open
 * menus through PrepareMenu and then TrackMenu. Handlers, menu actions and pumped messages can
 * destroy the icon or this window, so the menu code and SingleClickCompleted look at shared and
 * current_ again before they go on. Restarts and timer ticks walk a copy of the registry instead.
 */
#include "trayicon/callback_window.h"

#include <string>
#include <utility>
#include <vector>

#include "base/scope_guard.h"
#include "platform/form.h"
#include "trayicon/single_click.h"
#include "trayicon/tray_icon.h"
#include "trayicon/tray_registry.h"

namespace koyomaru {

namespace {
TCallbackWindow* shared = nullptr;

// A copy of the pointers, so that calls which change the registry do not disturb a loop over it. A
// pointer may outlive its icon here, so the restart and retry loops ask Contains before they use
// one.
std::vector<TTrayIcon*> Instances() {
  std::vector<TTrayIcon*> instances;
  for (const auto& entry : Registry().Entries()) instances.push_back(entry.second);
  return instances;
}

}  // namespace

TCallbackWindow::TCallbackWindow(Component* owner, TrayPlatform& platform)
    : Component(owner), platform_(platform), native_(platform.windows.Create(*this)) {
  // Set in the body, after Create has succeeded: when Create throws, shared keeps its former
  // value.
  shared = this;
}

TCallbackWindow::~TCallbackWindow() {
  // Icons added through this window could no longer be reached or removed by anyone.
  const std::uintptr_t handle = Handle();
  for (TTrayIcon* instance : Instances()) instance->CallbackWindowGone(handle);
  // A newer window may have taken over shared already; that one stays in use.
  if (shared == this) shared = nullptr;
}

TCallbackWindow* TCallbackWindow::Shared() { return shared; }

void TCallbackWindow::ForgetInstance(const TTrayIcon* instance) {
  if (current_ == instance) current_ = nullptr;
}

void TCallbackWindow::HandleMouse(std::uint64_t iconId, TrayMouse mouse) {
  TTrayIcon* instance = Registry().Find(std::to_string(iconId));
  if (instance == nullptr) return;
  // Set before the enabled check, so a disabled icon becomes the current one too.
  current_ = instance;
  if (!instance->enabled_) return;

  const CursorPoint cursor = platform_.system.CursorPos();
  const int x = cursor.x;
  const int y = cursor.y;
  switch (mouse) {
    case TrayMouse::kMove:
      if (instance->onMouseMove) instance->onMouseMove(instance, kShiftNone, x, y);
      break;
    case TrayMouse::kLeftDown:
      // An automatic menu takes the place of onMouseDown: with both set, only the menu opens.
      if (instance->lbPopupMenu_ != nullptr && instance->autoPopup_) {
        AutoPopup(true, x, y);
      } else if (instance->onMouseDown) {
        instance->onMouseDown(instance, TMouseButton::mbLeft, kShiftLeft, x, y);
      }
      break;
    case TrayMouse::kLeftUp:
      if (instance->onMouseUp) {
        instance->onMouseUp(instance, TMouseButton::mbLeft, kShiftLeft, x, y);
      } else if (!instance->onClick || instance->pendingClick_) {
        instance->pendingClick_ = false;
      } else {
        instance->pendingClick_ = true;
        TSingleClick::Start(platform_);
      }
      break;
    case TrayMouse::kLeftDoubleClick:
      // Set before the handler runs, because onDblClick may destroy the instance.
      instance->pendingClick_ = true;
      if (instance->onDblClick) instance->onDblClick(instance);
      break;
    case TrayMouse::kRightDown:
      if (instance->rbPopupMenu_ != nullptr && instance->autoPopup_) {
        AutoPopup(false, x, y);
      } else if (instance->onMouseDown) {
        instance->onMouseDown(instance, TMouseButton::mbRight, kShiftRight, x, y);
      }
      break;
    case TrayMouse::kRightUp:
      if (instance->onMouseUp) {
        instance->onMouseUp(instance, TMouseButton::mbRight, kShiftRight, x, y);
      }
      break;
    case TrayMouse::kMiddleDown:
      if (instance->onMouseDown) {
        instance->onMouseDown(instance, TMouseButton::mbMiddle, kShiftMiddle, x, y);
      }
      break;
    case TrayMouse::kMiddleUp:
      if (instance->onMouseUp) {
        instance->onMouseUp(instance, TMouseButton::mbMiddle, kShiftMiddle, x, y);
      }
      break;
    case TrayMouse::kContextMenu:
    case TrayMouse::kKeySelect:
    case TrayMouse::kOther:
      break;
  }
}

bool TCallbackWindow::PrepareMenu() {
  // The menu only closes again when our window is in the foreground; messages waiting meanwhile
  // (the rest of a quick double click) are handled before the menu opens.
  if (auto* form = dynamic_cast<TForm*>(current_->Owner())) {
    platform_.system.BringToForeground(*form);
    platform_.system.ProcessMessages();
    // Compares the file's pointer and reads no member, since the pumped messages may have
    // destroyed this window.
    if (shared != this) return false;
  }
  return true;
}

void TCallbackWindow::AutoPopup(bool leftButton, int x, int y) {
  if (!PrepareMenu()) return;
  // Read only after PrepareMenu: the pumped messages may have cleared current_ or made another
  // icon current, and the menu comes from whichever is current now.
  TTrayIcon* instance = current_;
  if (instance == nullptr) return;
  TPopupMenu* menu = leftButton ? instance->lbPopupMenu_ : instance->rbPopupMenu_;
  if (menu != nullptr) TrackMenu(*menu, x, y);
}

bool TCallbackWindow::TrackMenu(TPopupMenu& menu, int x, int y) {
  menuOpen_ = true;
  // An item's action may have taken this window with it.
  const ScopeGuard closed([this] {
    if (shared == this) menuOpen_ = false;
  });
  return menu.Popup(x, y);
}

void TCallbackWindow::HandleMessage(const TrayMessage& message) {
  switch (message.mouse) {
    case TrayMouse::kContextMenu:
      // A right click arrives as press, release, context menu: the press sets the flag, and the
      // exchange uses it up here. The next context-menu message without a press then counts as the
      // keyboard's.
      if (std::exchange(rightPressed_, false)) {
        // kOther runs no handler; the call only makes the icon the current one.
        HandleMouse(message.iconId, TrayMouse::kOther);
      } else {
        KeyboardPopup(message.iconId, message.anchorX, message.anchorY);
      }
      return;
    case TrayMouse::kKeySelect:
      rightPressed_ = false;
      KeyboardPopup(message.iconId, message.anchorX, message.anchorY);
      return;
    case TrayMouse::kRightDown:
      rightPressed_ = true;
      break;
    case TrayMouse::kRightUp:
    case TrayMouse::kMove:
      break;
    default:
      // Any other message ends the wait for the context-menu message, so that an old press does
      // not swallow a later keyboard request.
      rightPressed_ = false;
      break;
  }
  HandleMouse(message.iconId, message.mouse);
}

void TCallbackWindow::KeyboardPopup(std::uint32_t iconId, int x, int y) {
  TTrayIcon* instance = Registry().Find(std::to_string(iconId));
  if (instance == nullptr) return;
  current_ = instance;
  if (!instance->enabled_ || !instance->autoPopup_ || menuOpen_) return;
  // Asked before PrepareMenu, so that an icon without a menu does not bring the owner's form
  // forward.
  if (instance->rbPopupMenu_ == nullptr && instance->lbPopupMenu_ == nullptr) return;
  if (!PrepareMenu() || current_ == nullptr) return;
  instance = current_;
  TPopupMenu* menu =
      instance->rbPopupMenu_ != nullptr ? instance->rbPopupMenu_ : instance->lbPopupMenu_;
  if (menu == nullptr) return;
  const bool chosen = TrackMenu(*menu, x, y);
  // The chosen item's action may have destroyed this window; current_ below is a member and must
  // not be read then.
  if (shared != this) return;
  // Dismissed: the keyboard user goes on in the notification area, where the menu came from.
  if (!chosen && current_ == instance && instance->registered_) {
    platform_.shell.SetFocus(*instance->record_);
  }
}

void TCallbackWindow::OnShellRestarted() {
  // The shell is there now: every try starts afresh, with a new allowance of timed ones.
  if (retriesLeft_ > 0) native_->StopRetryTimer();
  // Cleared before the icons are added again: ScheduleRetry does nothing while tries are left, so
  // a call during the loop could not start a new allowance otherwise.
  retriesLeft_ = 0;
  for (TTrayIcon* instance : Instances()) {
    if (Registry().Contains(instance)) instance->Readd();
  }
}

void TCallbackWindow::ScheduleRetry() {
  // Icons refused while the timer runs share its remaining tries; they neither restart nor
  // lengthen it.
  if (retriesLeft_ > 0) return;
  retriesLeft_ = kTrayRetryTries;
  native_->StartRetryTimer(kTrayRetryPeriodMs);
}

void TCallbackWindow::RetryPendingIcons() {
  // A timer message already queued when the timer was stopped can still arrive. The count is
  // unsigned, so going on from 0 could wrap it to a huge number of tries.
  if (retriesLeft_ == 0) return;
  // The allowance is counted down only after the tries, so that their refusals do not start
  // a new one.
  bool waiting = false;
  for (TTrayIcon* instance : Instances()) {
    if (!Registry().Contains(instance) || !instance->AddPending()) continue;
    instance->RetryAdd();
    waiting = waiting || instance->AddPending();
  }
  // With an icon still waiting, the first tick takes 60 to 59 and the sixtieth takes 1 to 0, which
  // stops the timer. With none waiting it drops to 0 at once.
  retriesLeft_ = waiting ? retriesLeft_ - 1 : 0;
  if (retriesLeft_ == 0) native_->StopRetryTimer();
}

void TCallbackWindow::SingleClickCompleted() {
  if (shared == nullptr) return;
  // The wait names no icon: the click goes to the one that is current when the wait ends.
  if (TTrayIcon* instance = shared->current_) {
    if (instance->onClick && instance->pendingClick_) instance->onClick(instance);
  }
  // The click handler may have destroyed the instance or the window: look again.
  if (shared != nullptr && shared->current_ != nullptr) shared->current_->pendingClick_ = false;
}

}  // namespace koyomaru
