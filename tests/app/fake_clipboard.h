#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "platform/clipboard_copy.h"

namespace koyomaru::testing {

// Code page text in UTF-16, as Windows converts it; only code pages 932 and 1252 are known, and
// of 932 only ASCII, half-width katakana and the double-byte characters the tests use.
inline std::u16string DecodeCodePage(unsigned codePage, const std::string& bytes) {
  static const std::map<std::uint16_t, char16_t> kDoubleByte932 = {
      {0x97DF, u'令'}, {0x9861, u'和'}, {0x89CE, u'火'}, {0x90BC, u'西'}, {0x97EF, u'暦'},
      {0x8CDF, u'午'}, {0x8CE3, u'後'}, {0x8ADB, u'丸'}, {0x944E, u'年'}, {0x8C8E, u'月'},
      {0x93FA, u'日'}, {0x8E9E, u'時'}, {0x95AA, u'分'}};
  // Code page 1252 differs from Latin-1 only in 0x80..0x9F.
  static const char16_t k1252High[32] = {
      0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
      0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
      0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};
  std::u16string out;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (codePage == 1252) {
      out += byte >= 0x80 && byte < 0xA0 ? k1252High[byte - 0x80] : char16_t{byte};
    } else if (codePage != 932) {
      ADD_FAILURE() << "code page " << codePage << " is not known to the fake";
      return out;
    } else if (byte < 0x80) {
      out += char16_t{byte};
    } else if (byte >= 0xA1 && byte <= 0xDF) {
      out += static_cast<char16_t>(0xFF61 + (byte - 0xA1));
    } else if (i + 1 < bytes.size()) {
      const auto pair =
          static_cast<std::uint16_t>(byte << 8 | static_cast<unsigned char>(bytes[++i]));
      auto found = kDoubleByte932.find(pair);
      if (found == kDoubleByte932.end()) ADD_FAILURE() << "unknown character " << std::hex << pair;
      out += found == kDoubleByte932.end() ? u'\uFFFD' : found->second;
    } else {
      out += u'\uFFFD';
    }
  }
  return out;
}

// The ANSI code page of a locale (LOCALE_IDEFAULTANSICODEPAGE) for the locales the tests use.
inline unsigned AnsiCodePageOf(std::uint32_t locale) {
  switch (locale) {
    case 0x0411:
      return 932;
    case 0x0409:
      return 1252;
    default:
      ADD_FAILURE() << "locale " << std::hex << locale << " is not known to the fake";
      return 0;
  }
}

// The clipboard as Windows keeps it (Standard Clipboard Formats, Synthesized Clipboard Formats,
// SetClipboardData):
// - OpenClipboard fails while another window has it open;
// - EmptyClipboard frees every block and makes the opening window the owner; with no window
//   the owner is none, and SetClipboardData then fails;
// - a block put with SetClipboardData belongs to the clipboard; a refused one stays the caller's;
// - CloseClipboard adds CF_LOCALE with the current keyboard layout's locale when there is
//   CF_TEXT but no CF_LOCALE;
// - a reader asking for CF_UNICODETEXT that nobody put gets CF_TEXT converted with the code page
//   of CF_LOCALE.
// Blocks are counted, so that a test sees any that were neither freed nor handed over.
class FakeClipboard : public ClipboardPort {
 public:
  static constexpr int kOtherProgram = 2;

  // The program's end of the clipboard: its window (0 for none).
  int programWindow = 1;
  std::uint32_t keyboardLocale = 0x0411;
  // The allocation (counted from 1) that runs out of memory, if any.
  std::optional<int> outOfMemoryAt;
  // The SetClipboardData (counted from 1) that fails, if any, as when memory for the
  // clipboard's copy runs out.
  std::optional<int> putFailsAt;

  bool Open() override {
    if (openBy_) return false;
    openBy_ = programWindow ? programWindow : -1;
    return true;
  }
  void Close() override {
    if (openBy_ != (programWindow ? programWindow : -1)) {
      ++strayCloses;
      return;
    }
    openBy_ = 0;
    CloseSynthesis();
  }
  bool Empty() override {
    if (openBy_ != (programWindow ? programWindow : -1)) return false;
    formats_.clear();
    order_.clear();
    owner_ = programWindow;
    return true;
  }
  std::unique_ptr<ClipboardBlock> Allocate(const void* bytes, std::size_t size) override {
    ++allocations_;
    if (outOfMemoryAt && allocations_ == *outOfMemoryAt)
      throw EOutOfMemory("メモリが不足しています");
    return std::make_unique<Block>(*this, std::string(static_cast<const char*>(bytes), size));
  }
  bool Put(unsigned format, std::unique_ptr<ClipboardBlock> block) override {
    ++puts_;
    if (openBy_ != (programWindow ? programWindow : -1) || owner_ == 0) return false;
    if (putFailsAt && puts_ == *putFailsAt) return false;
    if (!formats_.count(format)) order_.push_back(format);
    formats_[format].reset(static_cast<Block*>(block.release()));
    return true;
  }

  // Another program copies its text (CF_TEXT alone) and keeps the clipboard open, or lets go.
  void OtherProgramCopies(const std::string& text) {
    formats_.clear();
    order_.clear();
    formats_[kClipboardText] = std::make_unique<Block>(*this, text + '\0');
    order_.push_back(kClipboardText);
    owner_ = kOtherProgram;
    CloseSynthesis();
  }
  void OtherProgramHolds(bool holds) { openBy_ = holds ? kOtherProgram : 0; }
  // The other program closes the clipboard once the program has waited this long.
  std::optional<unsigned> releasedAfterMs;

  void Wait(unsigned milliseconds) override {
    waited += milliseconds;
    ++waits;
    if (openBy_ == kOtherProgram && releasedAfterMs && waited >= *releasedAfterMs) openBy_ = 0;
  }
  unsigned waited = 0;
  int waits = 0;

  // The formats put, in the order they were put (the synthesized CF_LOCALE included).
  const std::vector<unsigned>& Formats() const { return order_; }
  // The bytes of a format that is on the clipboard, or nothing.
  std::optional<std::string> Data(unsigned format) const {
    auto found = formats_.find(format);
    if (found == formats_.end()) return std::nullopt;
    return found->second->bytes;
  }
  // What a Unicode program pastes: GetClipboardData(CF_UNICODETEXT), up to its NUL.
  std::u16string ReadUnicodeText() const {
    if (auto wide = Data(kClipboardUnicodeText)) {
      std::u16string text(wide->size() / 2, u'\0');
      std::memcpy(text.data(), wide->data(), text.size() * 2);
      return text.substr(0, text.find(u'\0'));
    }
    const std::string ansi = Data(kClipboardText).value_or(std::string(1, '\0'));
    std::uint32_t locale = keyboardLocale;
    if (auto stored = Data(kClipboardLocale)) std::memcpy(&locale, stored->data(), sizeof locale);
    return DecodeCodePage(AnsiCodePageOf(locale), ansi.substr(0, ansi.find('\0')));
  }
  bool IsOpen() const { return openBy_ != 0; }
  // Blocks that are neither on the clipboard nor freed.
  int LeakedBlocks() const { return liveBlocks_ - static_cast<int>(formats_.size()); }
  int Allocations() const { return allocations_; }

  int strayCloses = 0;

 private:
  struct Block : ClipboardBlock {
    Block(FakeClipboard& owner, std::string bytes) : owner(owner), bytes(std::move(bytes)) {
      ++owner.liveBlocks_;
    }
    ~Block() override { --owner.liveBlocks_; }
    FakeClipboard& owner;
    std::string bytes;
  };

  void CloseSynthesis() {
    if (formats_.count(kClipboardText) && !formats_.count(kClipboardLocale)) {
      const std::uint32_t locale = keyboardLocale;
      formats_[kClipboardLocale] = std::make_unique<Block>(
          *this, std::string(reinterpret_cast<const char*>(&locale), sizeof locale));
      order_.push_back(kClipboardLocale);
    }
  }

  int openBy_ = 0;
  int owner_ = 0;
  int allocations_ = 0;
  int puts_ = 0;
  int liveBlocks_ = 0;
  std::map<unsigned, std::unique_ptr<Block>> formats_;
  std::vector<unsigned> order_;
};

}  // namespace koyomaru::testing
