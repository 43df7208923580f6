#pragma once

#include <string>

namespace koyomaru {

// The system clipboard as the program uses it: plain text only.
class Clipboard {
 public:
  virtual ~Clipboard() = default;
  // Replaces every format on the clipboard with the text (ANSI code page bytes): as CF_TEXT, and
  // as CF_UNICODETEXT with its CF_LOCALE for the programs that read Unicode. When another program
  // keeps holding the clipboard, nothing changes. True when the text is on the clipboard.
  virtual bool SetText(const std::string& text) = 0;
};

}  // namespace koyomaru
