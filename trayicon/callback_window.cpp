#include "trayicon/callback_window.h"

#include <exception>
#include <string>
#include <vector>

#include "platform/form.h"
#include "trayicon/single_click.h"
#include "trayicon/tray_icon.h"
#include "trayicon/tray_registry.h"

namespace koyomaru {

namespace {
TCallbackWindow* shared = nullptr;

std::vector<TTrayIcon*> Instances() {
  std::vector<TTrayIcon*> instances;
  for (const auto& entry : Registry().Entries()) instances.push_back(entry.second);
  return instances;
}

}  // namespace

TCallbackWindow::TCallbackWindow(Component* owner, TrayPlatform& platform)
    : Component(owner), platform_(platform), native_(platform.windows.Create(*this)) {
  shared = this;
}

TCallbackWindow::~TCallbackWindow() {
  // Icons added through this window could no longer be reached or removed by anyone.
  const std::uintptr_t handle = Handle();
  for (TTrayIcon* instance : Instances()) instance->CallbackWindowGone(handle);
  if (shared == this) shared = nullptr;
}

TCallbackWindow* TCallbackWindow::Shared() { return shared; }

void TCallbackWindow::ForgetInstance(const TTrayIcon* instance) {
  if (current_ == instance) current_ = nullptr;
}

void TCallbackWindow::HandleMouse(std::uint64_t iconId, TrayMouse mouse) {
  TTrayIcon* instance = Registry().Find(std::to_string(iconId));
  if (instance == nullptr) return;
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
    case TrayMouse::kOther:
      break;
  }
}

void TCallbackWindow::AutoPopup(bool leftButton, int x, int y) {
  // The menu only closes again when our window is in the foreground; messages waiting meanwhile
  // (the rest of a quick double click) are handled before the menu opens.
  if (auto* form = dynamic_cast<TForm*>(current_->Owner())) {
    platform_.system.BringToForeground(*form);
    platform_.system.ProcessMessages();
    if (shared != this) return;
  }
  TTrayIcon* instance = current_;
  if (instance == nullptr) return;
  TPopupMenu* menu = leftButton ? instance->lbPopupMenu_ : instance->rbPopupMenu_;
  if (menu != nullptr) menu->Popup(x, y);
}

void TCallbackWindow::OnShellRestarted() {
  std::exception_ptr firstFailure;
  for (TTrayIcon* instance : Instances()) {
    if (!Registry().Contains(instance)) continue;
    try {
      instance->Readd();
    } catch (...) {
      if (!firstFailure) firstFailure = std::current_exception();
    }
  }
  if (firstFailure) std::rethrow_exception(firstFailure);
}

void TCallbackWindow::SingleClickCompleted() {
  if (shared == nullptr) return;
  if (TTrayIcon* instance = shared->current_) {
    if (instance->onClick && instance->pendingClick_) instance->onClick(instance);
  }
  // The click handler may have destroyed the instance or the window: look again.
  if (shared != nullptr && shared->current_ != nullptr) shared->current_->pendingClick_ = false;
}

}  // namespace koyomaru
