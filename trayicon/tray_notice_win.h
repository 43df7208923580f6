#pragma once

#include <functional>
#include <string>
#include <utility>

#include "platform/user_notice.h"

namespace koyomaru {

class TTrayIcon;

// The user told with the warning sound and a balloon from the program's tray icon. The icon
// is asked for at each notice: it is made and destroyed with the main form, after and before
// this object.
class TrayNoticeWin : public UserNotice {
 public:
  explicit TrayNoticeWin(std::function<TTrayIcon*()> icon) : icon_(std::move(icon)) {}
  void Beep() override;
  void Show(const std::string& title, const std::string& text) override;

 private:
  std::function<TTrayIcon*()> icon_;
};

}  // namespace koyomaru
