#pragma once

#include <windows.h>

#include "platform/clipboard.h"
#include "platform/clipboard_copy.h"

namespace koyomaru {

// The clipboard's functions for CopyTextToClipboard, owned by the given window.
class Win32ClipboardPort : public ClipboardPort {
 public:
  explicit Win32ClipboardPort(HWND owner) : owner_(owner) {}
  bool Open() override;
  void Close() override;
  bool Empty() override;
  std::unique_ptr<ClipboardBlock> Allocate(const void* bytes, std::size_t size) override;
  bool Put(unsigned format, std::unique_ptr<ClipboardBlock> block) override;
  void Wait(unsigned milliseconds) override { ::Sleep(milliseconds); }

 private:
  HWND owner_;
};

// Every copy puts the text as CF_TEXT, CF_UNICODETEXT and CF_LOCALE, the clipboard owned by the
// given window.
class Win32Clipboard : public Clipboard {
 public:
  explicit Win32Clipboard(HWND owner) : port_(owner) {}
  bool SetText(const std::string& text) override { return CopyTextToClipboard(port_, text); }

 private:
  Win32ClipboardPort port_;
};

}  // namespace koyomaru
