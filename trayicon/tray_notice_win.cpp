/*
 * Warns by system sound and tray balloon; the balloon is silently dropped when no icon can show
 * it.
 */
#include "trayicon/tray_notice_win.h"

#include <windows.h>

#include "trayicon/tray_icon.h"

namespace koyomaru {

void TrayNoticeWin::Beep() { MessageBeep(MB_ICONWARNING); }

void TrayNoticeWin::Show(const std::string& title, const std::string& text) {
  if (TTrayIcon* icon = icon_()) icon->ShowBalloon(title, text);
}

}  // namespace koyomaru
