#include "trayicon/shell_notify_win.h"

#include <algorithm>
#include <cstddef>

namespace koyomaru {

namespace {
// The first form ends with the 64-byte tip: 88 bytes with 32-bit handles, and 104 on 64-bit
// Windows, where the handles and their alignment grow.
static_assert(NOTIFYICONDATAA_V1_SIZE == (sizeof(void*) == 4 ? 88 : 104));
// The tip ends the first form: the shell reads no further than its 64 bytes.
static_assert(NOTIFYICONDATAA_V1_SIZE == offsetof(NOTIFYICONDATAA, szTip) + kNotifyIconTipSize);

bool Call(DWORD message, const NotifyIconRecord& record) {
  NOTIFYICONDATAA data = NativeNotifyIconData(record);
  return Shell_NotifyIconA(message, &data) != FALSE;
}
}  // namespace

NOTIFYICONDATAA NativeNotifyIconData(const NotifyIconRecord& record) {
  NOTIFYICONDATAA data{};
  data.cbSize = NOTIFYICONDATAA_V1_SIZE;
  data.hWnd = reinterpret_cast<HWND>(record.hWnd);
  data.uID = record.uID;
  data.uFlags = record.uFlags;
  data.uCallbackMessage = record.uCallbackMessage;
  data.hIcon = reinterpret_cast<HICON>(record.hIcon);
  std::copy(record.szTip.begin(), record.szTip.end(), data.szTip);
  return data;
}

bool ShellNotifyWin::Add(const NotifyIconRecord& record) { return Call(NIM_ADD, record); }
bool ShellNotifyWin::Modify(const NotifyIconRecord& record) { return Call(NIM_MODIFY, record); }
bool ShellNotifyWin::Delete(const NotifyIconRecord& record) { return Call(NIM_DELETE, record); }

}  // namespace koyomaru
