#include "platform/clipboard_copy.h"

#include <memory>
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
  std::pair<unsigned, std::unique_ptr<ClipboardBlock>> formats[] = {
      {kClipboardUnicodeText, std::move(unicode)},
      {kClipboardLocale, std::move(localeBlock)},
      {kClipboardText, std::move(ansi)},
  };
  for (auto& [format, block] : formats) {
    if (port.Put(format, std::move(block))) continue;
    // Half a copy is worse than none: a reader of the formats already put would paste the new
    // stamp while one of the others would paste nothing, or, with Windows synthesizing the
    // missing one from a mismatched locale, mojibake. Emptied, every reader sees the same.
    port.Empty();
    return false;
  }
  return true;
}

}  // namespace koyomaru
