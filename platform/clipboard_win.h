#pragma once

#include <windows.h>

#include "platform/clipboard.h"

namespace koyomaru {

// CF_TEXT with the text's bytes and a NUL, the clipboard owned by the given window.
class Win32Clipboard : public Clipboard {
 public:
  explicit Win32Clipboard(HWND owner) : owner_(owner) {}
  void SetText(const std::string& text) override;

 private:
  HWND owner_;
};

}  // namespace koyomaru
