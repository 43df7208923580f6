#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/component.h"
#include "platform/image_list.h"
#include "platform/popup_menu.h"
#include "trayicon/icon.h"
#include "trayicon/notify_icon_record.h"
#include "trayicon/tray_platform.h"

namespace koyomaru {

enum class TMouseButton { mbLeft = 0, mbRight = 1, mbMiddle = 2 };

// Mouse-event shift state: only the flag of the button concerned is ever set.
using TShiftState = unsigned;
constexpr TShiftState kShiftNone = 0;
constexpr TShiftState kShiftLeft = 8;
constexpr TShiftState kShiftRight = 16;
constexpr TShiftState kShiftMiddle = 32;

using MouseEvent =
    std::function<void(Component* sender, TMouseButton button, TShiftState shift, int x, int y)>;
using MouseMoveEvent = std::function<void(Component* sender, TShiftState shift, int x, int y)>;

// "タスクトレイにアイコンを登録できません。"
extern const char* const kTrayRegistrationFailure;

// One icon with a tool tip in the notification area, kept in step with its properties; its
// mouse messages arrive through the shared TCallbackWindow.
class TCallbackWindow;

class TTrayIcon : public Component {
 public:
  static constexpr int kDefaultAnimateRate = 500;
  static constexpr int kMinAnimateRate = 100;
  static constexpr std::size_t kMaxTipBytes = 62;

  // Raises EOutOfMemory kTrayRegistrationFailure when 100 tray icons live already.
  explicit TTrayIcon(Component* owner);
  ~TTrayIcon() override;

  TImageList* AnimateIcons() const { return animateIcons_; }
  void SetAnimateIcons(TImageList* list);
  int AnimateRate() const { return animateRate_; }
  void SetAnimateRate(int rate);
  bool AutoPopup() const { return autoPopup_; }
  void SetAutoPopup(bool autoPopup) { autoPopup_ = autoPopup; }
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  // The held icon; a stored description puts its image straight in here.
  TIcon* Icon() { return &icon_; }
  const TIcon* Icon() const { return &icon_; }
  // Shares the image of `icon`; nullptr empties the icon and takes it off the tray.
  void SetIcon(const TIcon* icon);
  TPopupMenu* LBPopupMenu() const { return lbPopupMenu_; }
  void SetLBPopupMenu(TPopupMenu* menu);
  TPopupMenu* RBPopupMenu() const { return rbPopupMenu_; }
  void SetRBPopupMenu(TPopupMenu* menu);
  const std::string& TipHelp() const { return tipHelp_; }
  // Keeps the first 62 bytes.
  void SetTipHelp(const std::string& tip);
  bool Visible() const { return visible_; }
  void SetVisible(bool visible);

  NotifyEvent onClick;
  NotifyEvent onDblClick;
  MouseEvent onMouseDown;
  MouseMoveEvent onMouseMove;
  MouseEvent onMouseUp;

  // A balloon from the icon; false while the icon is not in the notification area.
  bool ShowBalloon(const std::string& title, const std::string& text);

  int IconId() const { return id_; }
  bool Registered() const { return registered_; }
  // Shown, but the shell refused it so far: it is tried again (TCallbackWindow::ScheduleRetry).
  bool AddPending() const { return addPending_; }
  bool PendingClick() const { return pendingClick_; }
  // The record the shell was last given; none in design mode.
  const NotifyIconRecord* ShellRecord() const { return record_.get(); }

 protected:
  void Loaded() override;
  void Notification(Component* component, Operation operation) override;

 private:
  friend class TCallbackWindow;

  enum class ShellUpdateKind { kAdd, kModify, kDelete };
  void ShellUpdate(ShellUpdateKind kind);
  void IconChanged();
  // The shell forgot every icon: show this one again if it should be shown.
  void Readd();
  // One more try of an add the shell refused.
  void RetryAdd();
  // Add, or when the shell still holds the icon, modify; false when it took neither.
  bool AddToShell(TCallbackWindow& window);
  // The callback window that this icon was added through is going away.
  void CallbackWindowGone(std::uintptr_t handle);

  int id_ = 0;
  TImageList* animateIcons_ = nullptr;
  int animateRate_ = kDefaultAnimateRate;
  bool autoPopup_ = true;
  bool enabled_ = true;
  TIcon icon_;
  TPopupMenu* lbPopupMenu_ = nullptr;
  TPopupMenu* rbPopupMenu_ = nullptr;
  std::string tipHelp_ = "TipHelp";
  bool visible_ = false;
  bool registered_ = false;
  bool addPending_ = false;
  bool pendingClick_ = false;
  TrayPlatform* platform_ = nullptr;
  std::unique_ptr<NotifyIconRecord> record_;
};

}  // namespace koyomaru
