#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace koyomaru {

// The clipboard formats a copy puts, numbered as Windows numbers them.
inline constexpr unsigned kClipboardText = 1;          // code page 932 bytes and a NUL
inline constexpr unsigned kClipboardUnicodeText = 13;  // UTF-16 and a NUL
inline constexpr unsigned kClipboardLocale = 16;       // the locale identifier of the text

// A memory block made for the clipboard; freed with its last holder.
class ClipboardBlock {
 public:
  virtual ~ClipboardBlock() = default;
};

// The system clipboard's calls that one copy makes, in the words of the Win32 functions.
class ClipboardPort {
 public:
  virtual ~ClipboardPort() = default;
  // OpenClipboard for the program's window; false while another window holds it.
  virtual bool Open() = 0;
  virtual void Close() = 0;
  // EmptyClipboard, which also makes the program's window the clipboard's owner.
  virtual bool Empty() = 0;
  // A block holding a copy of the bytes; throws EOutOfMemory when there is no memory for it.
  virtual std::unique_ptr<ClipboardBlock> Allocate(const void* bytes, std::size_t size) = 0;
  // SetClipboardData: on success the clipboard keeps the block, otherwise it is freed here.
  virtual bool Put(unsigned format, std::unique_ptr<ClipboardBlock> block) = 0;
  // Sleep: the time another program is given to close the clipboard again.
  virtual void Wait(unsigned milliseconds) = 0;
};

// Clipboard viewers, clipboard history, Office and remote sessions open the clipboard for a
// moment after every change, so one refused OpenClipboard means little. As many tries, as far
// apart, as .NET's Clipboard.SetDataObject makes (10 tries, 100 ms apart): a held clipboard
// costs the user under a second.
inline constexpr unsigned kClipboardOpenTries = 10;
inline constexpr unsigned kClipboardOpenRetryMs = 100;

// The locale of the program's text, Japanese, whose code page is 932 whatever the system's is.
inline constexpr std::uint32_t kClipboardTextLocale = 0x0411;

// Replaces the clipboard's content with the text: its bytes exactly as CF_TEXT, the same text
// in UTF-16 as CF_UNICODETEXT, and Japanese as CF_LOCALE, so that no reader has to guess the
// code page of CF_TEXT (Windows would take the keyboard layout's). Everything is made before the
// clipboard is emptied: when the clipboard stays held by another program or memory runs out,
// the clipboard keeps what it had; when a format is refused once it was emptied, the clipboard
// is left empty rather than holding some formats. True when the text is on the clipboard in
// every format.
bool CopyTextToClipboard(ClipboardPort& port, const std::string& text);

}  // namespace koyomaru
