// clipboard-formats
//
// Lists what is on the clipboard, one line per format in the order EnumClipboardFormats gives
// them: "format <number> <name>". Then, for the text formats there:
//   "locale <hex>"          the CF_LOCALE value,
//   "unicode <UTF-8 text>"  CF_UNICODETEXT up to its NUL, converted from UTF-16 to UTF-8,
//   "unicode-hex <units>"   the same as UTF-16 code units in hex,
//   "text-hex <bytes>"      CF_TEXT's bytes up to its NUL, in hex.
// Exit 0; 3 when the clipboard could not be opened (another program holds it); 2 bad arguments.
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "tests/wine-helpers/helper_console_win.h"
#include "tests/wine-helpers/open_clipboard_win.h"
#include "tests/wine-helpers/wide_output_win.h"

namespace {

// A clipboard block's bytes, locked while this lives.
class LockedData {
 public:
  explicit LockedData(UINT format) : handle_(GetClipboardData(format)) {
    if (handle_ != nullptr) {
      bytes_ = static_cast<const char*>(GlobalLock(handle_));
      size_ = GlobalSize(handle_);
    }
  }
  ~LockedData() {
    if (bytes_ != nullptr) GlobalUnlock(handle_);
  }
  LockedData(const LockedData&) = delete;
  LockedData& operator=(const LockedData&) = delete;
  const char* bytes() const { return bytes_; }
  SIZE_T size() const { return bytes_ != nullptr ? size_ : 0; }

 private:
  HANDLE handle_;
  const char* bytes_ = nullptr;
  SIZE_T size_ = 0;
};

const char* StandardName(UINT format) {
  switch (format) {
    case CF_TEXT:
      return "CF_TEXT";
    case CF_OEMTEXT:
      return "CF_OEMTEXT";
    case CF_UNICODETEXT:
      return "CF_UNICODETEXT";
    case CF_LOCALE:
      return "CF_LOCALE";
    default:
      return nullptr;
  }
}

void PrintFormat(UINT format) {
  std::string name = "-";
  if (const char* standard = StandardName(format)) {
    name = standard;
  } else {
    wchar_t registered[256] = L"";
    if (GetClipboardFormatNameW(format, registered, 256) > 0) {
      name = koyomaru::helpers::Utf8(registered);
    }
  }
  std::printf("format %u %s\n", format, name.c_str());
}

void PrintLocale() {
  LockedData data(CF_LOCALE);
  if (data.size() < sizeof(DWORD)) return;
  DWORD locale = 0;
  std::memcpy(&locale, data.bytes(), sizeof locale);
  std::printf("locale %04lx\n", locale);
}

void PrintUnicode() {
  LockedData data(CF_UNICODETEXT);
  if (data.bytes() == nullptr) return;
  std::wstring text(data.size() / sizeof(wchar_t), L'\0');
  std::memcpy(text.data(), data.bytes(), text.size() * sizeof(wchar_t));
  text.resize(std::wcslen(text.c_str()));
  // UTF-8 straight from UTF-16: no code page of this process comes between.
  const std::string utf8 = koyomaru::helpers::Utf8(text);
  std::printf("unicode %s\nunicode-hex", utf8.c_str());
  for (wchar_t unit : text) std::printf(" %04x", static_cast<unsigned>(unit));
  std::printf("\n");
}

void PrintText() {
  LockedData data(CF_TEXT);
  if (data.bytes() == nullptr) return;
  std::printf("text-hex");
  for (SIZE_T i = 0; i < data.size() && data.bytes()[i] != '\0'; ++i) {
    std::printf(" %02x", static_cast<unsigned char>(data.bytes()[i]));
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char**) {
  koyomaru::helpers::UseBinaryStdout();
  if (argc != 1) {
    std::fprintf(stderr, "usage: clipboard-formats\n");
    return 2;
  }
  koyomaru::helpers::OpenClipboardScope clipboard(nullptr);
  if (!clipboard.open()) {
    std::fprintf(stderr, "clipboard-formats: OpenClipboard failed, error %lu\n", GetLastError());
    return 3;
  }
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    PrintFormat(format);
  }
  PrintLocale();
  PrintUnicode();
  PrintText();
  std::fflush(stdout);
  return 0;
}
