#include "platform/clipboard_copy.h"

#include <utility>

#include "base/cp932_text.h"

namespace koyomaru {

namespace {

// The clipboard's open state.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(ClipboardPort& port) : port_(port), open_(port.Open()) {
    for (unsigned tries = 1; !open_ && tries < kClipboardOpenTries; ++tries) {
      port_.Wait(kClipboardOpenRetryMs);
      open_ = port_.Open();
    }
  }
  ~OpenedClipboard() {
    if (open_) port_.Close();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool IsOpen() const { return open_; }

 private:
  ClipboardPort& port_;
  bool open_;
};

}  // namespace

bool CopyTextToClipboard(ClipboardPort& port, const std::string& text) {
  OpenedClipboard clipboard(port);
  if (!clipboard.IsOpen()) return false;

  auto ansi = port.Allocate(text.c_str(), text.size() + 1);
  const std::u16string wide = Utf16FromCp932(text);
  auto unicode = port.Allocate(wide.c_str(), (wide.size() + 1) * sizeof(char16_t));
  const std::uint32_t locale = kClipboardTextLocale;
  auto localeBlock = port.Allocate(&locale, sizeof locale);

  if (!port.Empty()) return false;
  // The most descriptive format first, as Windows asks of a program that puts several; the
  // locale ahead of the ANSI text it describes.
  const bool unicodePut = port.Put(kClipboardUnicodeText, std::move(unicode));
  const bool localePut = port.Put(kClipboardLocale, std::move(localeBlock));
  const bool ansiPut = port.Put(kClipboardText, std::move(ansi));
  return unicodePut && localePut && ansiPut;
}

}  // namespace koyomaru
