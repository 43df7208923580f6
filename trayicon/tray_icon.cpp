#include "trayicon/tray_icon.h"

#include <algorithm>

#include "base/errors.h"
#include "base/scope_guard.h"
#include "trayicon/callback_window.h"
#include "trayicon/tray_registry.h"

namespace koyomaru {

const char* const kTrayRegistrationFailure = "タスクトレイにアイコンを登録できません。";

TTrayIcon::TTrayIcon(Component* owner) : Component(owner) {
  TrayRegistry& registry = Registry();
  const int id = registry.NextId();
  if (registry.Full()) throw EOutOfMemory(kTrayRegistrationFailure);
  id_ = id;
  registry.Append(id_, this);
  if (Designing()) return;

  // The destructor does not run for a half-built instance: leave no entry behind.
  ScopeGuard unregister([&registry, id] { registry.Remove(id); });
  platform_ = BoundTrayPlatform();
  if (platform_ == nullptr) throw EInvalidOperation(kTrayRegistrationFailure);
  icon_.onChange = [this] { IconChanged(); };
  if (TCallbackWindow::Shared() == nullptr) new TCallbackWindow(Owner(), *platform_);
  record_ = std::make_unique<NotifyIconRecord>();
  record_->uCallbackMessage = kTrayCallbackMessage;
  record_->uID = static_cast<std::uint32_t>(id_);
  unregister.Dismiss();
}

TTrayIcon::~TTrayIcon() {
  if (!Designing() && record_) {
    if (registered_) ShellUpdate(ShellUpdateKind::kDelete);
    record_.reset();
  }
  Registry().Remove(id_);
  if (TCallbackWindow* window = TCallbackWindow::Shared()) window->ForgetInstance(this);
  icon_.onChange = nullptr;
}

void TTrayIcon::SetAnimateIcons(TImageList* list) {
  if (list != animateIcons_) animateIcons_ = list;
  if (animateIcons_ != nullptr) FreeNotification(animateIcons_);
}

void TTrayIcon::SetAnimateRate(int rate) {
  if (rate != animateRate_) animateRate_ = std::max(rate, kMinAnimateRate);
}

void TTrayIcon::SetEnabled(bool enabled) {
  if (enabled == enabled_) return;
  enabled_ = enabled;
  // A single click being timed must not fire once the icon is disabled.
  if (!enabled_) pendingClick_ = false;
}

void TTrayIcon::SetIcon(const TIcon* icon) {
  if (icon == &icon_) return;
  if (icon != nullptr) {
    icon_.Assign(*icon);
  } else {
    icon_.Clear();
    SetVisible(false);
  }
}

void TTrayIcon::SetLBPopupMenu(TPopupMenu* menu) {
  lbPopupMenu_ = menu;
  if (lbPopupMenu_ != nullptr) FreeNotification(lbPopupMenu_);
}

void TTrayIcon::SetRBPopupMenu(TPopupMenu* menu) {
  rbPopupMenu_ = menu;
  if (rbPopupMenu_ != nullptr) FreeNotification(rbPopupMenu_);
}

void TTrayIcon::SetTipHelp(const std::string& tip) {
  std::string held = tip.substr(0, std::min(tip.size(), kMaxTipBytes));
  if (held == tipHelp_) return;
  tipHelp_ = std::move(held);
  if (!Designing() && registered_) ShellUpdate(ShellUpdateKind::kModify);
}

void TTrayIcon::SetVisible(bool visible) {
  if (visible == visible_) return;
  visible_ = visible && !icon_.Empty();
  if (Designing() || Loading()) return;
  addPending_ = false;
  if (visible_) {
    ShellUpdate(ShellUpdateKind::kAdd);
  } else if (registered_) {
    ShellUpdate(ShellUpdateKind::kDelete);
  }
}

void TTrayIcon::Loaded() {
  if (!Designing()) ShellUpdate(ShellUpdateKind::kAdd);
  Component::Loaded();
}

void TTrayIcon::Notification(Component* component, Operation operation) {
  Component::Notification(component, operation);
  if (operation != Operation::kRemove) return;
  // The removed component is already down to its base here: compare addresses only.
  if (component == lbPopupMenu_) lbPopupMenu_ = nullptr;
  if (component == rbPopupMenu_) rbPopupMenu_ = nullptr;
  if (component == animateIcons_) animateIcons_ = nullptr;
}

bool TTrayIcon::ShowBalloon(const std::string& title, const std::string& text) {
  if (!registered_ || !record_) return false;
  return platform_->shell.ShowBalloon(*record_, title, text);
}

void TTrayIcon::IconChanged() {
  if (registered_) ShellUpdate(ShellUpdateKind::kModify);
}

void TTrayIcon::ShellUpdate(ShellUpdateKind kind) {
  NotifyIconRecord& record = *record_;
  record.hIcon = icon_.Handle();
  record.szTip.fill('\0');
  std::copy_n(tipHelp_.begin(), std::min(tipHelp_.size(), record.szTip.size() - 1),
              record.szTip.begin());
  record.uFlags = kNifMessage | kNifIcon | (tipHelp_.empty() ? 0 : kNifTip);

  TrayShell& shell = platform_->shell;
  switch (kind) {
    case ShellUpdateKind::kAdd: {
      if (!visible_) return;
      TCallbackWindow* window = TCallbackWindow::Shared();
      // The first window went with its owner: this icon's owner keeps the next one.
      if (window == nullptr) window = new TCallbackWindow(Owner(), *platform_);
      // No notification area yet at sign-in is no error: the icon waits for it.
      addPending_ = !AddToShell(*window);
      registered_ = !addPending_;
      if (addPending_) window->ScheduleRetry();
      break;
    }
    case ShellUpdateKind::kModify:
      if (!shell.Modify(record)) throw EOutOfMemory(kTrayRegistrationFailure);
      break;
    case ShellUpdateKind::kDelete:
      shell.Delete(record);
      registered_ = false;
      addPending_ = false;
      break;
  }
}

bool TTrayIcon::AddToShell(TCallbackWindow& window) {
  NotifyIconRecord& record = *record_;
  record.hWnd = window.Handle();
  TrayShell& shell = platform_->shell;
  // The shell also announces itself when it kept its icons (after a change of display scale or
  // a remote session's start), and then refuses the add of one it still shows.
  if (!shell.Add(record) && !shell.Modify(record)) return false;
  // Each add starts with the first version: the shell forgets the version with the icon.
  shell.SetVersion(record);
  return true;
}

void TTrayIcon::Readd() {
  if (Designing() || Loading() || !visible_) return;
  registered_ = false;
  ShellUpdate(ShellUpdateKind::kAdd);
}

void TTrayIcon::RetryAdd() {
  if (addPending_ && !Designing() && !Loading()) ShellUpdate(ShellUpdateKind::kAdd);
}

void TTrayIcon::CallbackWindowGone(std::uintptr_t handle) {
  if (registered_ && record_ && record_->hWnd == handle) ShellUpdate(ShellUpdateKind::kDelete);
}

}  // namespace koyomaru
