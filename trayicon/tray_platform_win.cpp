/*
 * Binds its own services on construction and restores the previous binding on destruction, so
 * nested instances must end in reverse order.
 */
#include "trayicon/tray_platform_win.h"

namespace koyomaru {

Win32TrayPlatform::Win32TrayPlatform(const ErrorReporter& report, MessageLoop& loop)
    : windows_(report), system_(loop), waiter_(report) {
  previous_ = BindTrayPlatform(&platform_);
}

Win32TrayPlatform::~Win32TrayPlatform() { BindTrayPlatform(previous_); }

}  // namespace koyomaru
