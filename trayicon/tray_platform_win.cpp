#include "trayicon/tray_platform_win.h"

namespace koyomaru {

Win32TrayPlatform::Win32TrayPlatform() { previous_ = BindTrayPlatform(&platform_); }

Win32TrayPlatform::~Win32TrayPlatform() { BindTrayPlatform(previous_); }

}  // namespace koyomaru
