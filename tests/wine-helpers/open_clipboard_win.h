// The clipboard held open by a Wine test helper for as long as this lives.
#ifndef KOYOMARU_TOOLS_WINE_HELPERS_OPEN_CLIPBOARD_WIN_H_
#define KOYOMARU_TOOLS_WINE_HELPERS_OPEN_CLIPBOARD_WIN_H_

#include <windows.h>

namespace koyomaru::helpers {

// Opens the clipboard for `owner` (nullptr: for no window). The clipboard belongs to the thread
// that opened it until it is closed, so this lives and dies on one thread.
class OpenClipboardScope {
 public:
  explicit OpenClipboardScope(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenClipboardScope() {
    if (open_) CloseClipboard();
  }
  OpenClipboardScope(const OpenClipboardScope&) = delete;
  OpenClipboardScope& operator=(const OpenClipboardScope&) = delete;
  bool open() const { return open_; }

 private:
  bool open_;
};

}  // namespace koyomaru::helpers

#endif  // KOYOMARU_TOOLS_WINE_HELPERS_OPEN_CLIPBOARD_WIN_H_
