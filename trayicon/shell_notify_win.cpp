#include "trayicon/shell_notify_win.h"

#include <algorithm>
#include <string_view>

#include "base/wide_text_win.h"

namespace koyomaru {

namespace {
// The tip of at most 63 bytes of code page 932 takes at most 63 UTF-16 units: it always fits
// the 128 of the current form, with its NUL.
static_assert(std::size(NOTIFYICONDATAW{}.szTip) >= kNotifyIconTipSize);

bool Call(DWORD message, const NotifyIconRecord& record) {
  NOTIFYICONDATAW data = NativeNotifyIconData(record);
  return Shell_NotifyIconW(message, &data) != FALSE;
}
}  // namespace

NOTIFYICONDATAW NativeNotifyIconData(const NotifyIconRecord& record) {
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = reinterpret_cast<HWND>(record.hWnd);
  data.uID = record.uID;
  // Version 4 shows the standard tip only when asked to; without a tip nothing is to show.
  data.uFlags = record.uFlags | ((record.uFlags & NIF_TIP) != 0 ? NIF_SHOWTIP : 0);
  data.uCallbackMessage = record.uCallbackMessage;
  data.hIcon = reinterpret_cast<HICON>(record.hIcon);
  const std::string_view tip(
      record.szTip.data(),
      std::find(record.szTip.begin(), record.szTip.end(), '\0') - record.szTip.begin());
  const std::wstring wide = WideFromCp932(tip);
  std::copy_n(wide.begin(), std::min(wide.size(), std::size(data.szTip) - 1), data.szTip);
  return data;
}

bool ShellNotifyWin::Add(const NotifyIconRecord& record) { return Call(NIM_ADD, record); }
bool ShellNotifyWin::Modify(const NotifyIconRecord& record) { return Call(NIM_MODIFY, record); }
bool ShellNotifyWin::Delete(const NotifyIconRecord& record) { return Call(NIM_DELETE, record); }

bool ShellNotifyWin::SetVersion(const NotifyIconRecord& record) {
  NOTIFYICONDATAW data = NativeNotifyIconData(record);
  data.uVersion = NOTIFYICON_VERSION_4;
  return Shell_NotifyIconW(NIM_SETVERSION, &data) != FALSE;
}

bool ShellNotifyWin::SetFocus(const NotifyIconRecord& record) { return Call(NIM_SETFOCUS, record); }

NOTIFYICONDATAW NativeBalloonData(const NotifyIconRecord& record, const std::string& title,
                                  const std::string& text) {
  // Only the balloon's fields: the icon, tip and callback stay what the last modify made them.
  // Under version 4 a modify without NIF_SHOWTIP turns the standard tip off until the next one
  // that sends it, so the balloon sends it whenever the icon has a tip.
  NOTIFYICONDATAW data{};
  data.cbSize = sizeof(data);
  data.hWnd = reinterpret_cast<HWND>(record.hWnd);
  data.uID = record.uID;
  data.uFlags = NIF_INFO | ((record.uFlags & NIF_TIP) != 0 ? NIF_SHOWTIP : 0);
  // The caller's MessageBeep is the one sound of a failure: it sounds at the key press, also
  // when the icon is hidden or the notifications are muted, and the balloon's own sound would
  // be a second one.
  data.dwInfoFlags = NIIF_WARNING | NIIF_NOSOUND;
  const std::wstring wideTitle = WideFromCp932(title);
  const std::wstring wideText = WideFromCp932(text);
  std::copy_n(wideTitle.begin(), std::min(wideTitle.size(), std::size(data.szInfoTitle) - 1),
              data.szInfoTitle);
  std::copy_n(wideText.begin(), std::min(wideText.size(), std::size(data.szInfo) - 1), data.szInfo);
  return data;
}

bool ShellNotifyWin::ShowBalloon(const NotifyIconRecord& record, const std::string& title,
                                 const std::string& text) {
  NOTIFYICONDATAW data = NativeBalloonData(record, title, text);
  return Shell_NotifyIconW(NIM_MODIFY, &data) != FALSE;
}

}  // namespace koyomaru
