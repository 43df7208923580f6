#include "platform/clipboard_win.h"

#include <cstring>

#include "base/errors.h"

namespace koyomaru {

namespace {

// A movable global memory block, freed unless the clipboard took it over.
class GlobalBlock {
 public:
  explicit GlobalBlock(std::size_t size) : block_(GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (block_ == nullptr) throw EOutOfMemory("メモリが不足しています");
  }
  ~GlobalBlock() {
    if (block_ != nullptr) GlobalFree(block_);
  }
  GlobalBlock(const GlobalBlock&) = delete;
  GlobalBlock& operator=(const GlobalBlock&) = delete;

  void Fill(const std::string& text) {
    auto* bytes = static_cast<char*>(GlobalLock(block_));
    if (bytes == nullptr) throw EOutOfMemory("メモリが不足しています");
    std::memcpy(bytes, text.c_str(), text.size() + 1);
    GlobalUnlock(block_);
  }
  HGLOBAL Get() const { return block_; }
  void Release() { block_ = nullptr; }

 private:
  HGLOBAL block_;
};

// The clipboard's open state.
class OpenedClipboard {
 public:
  explicit OpenedClipboard(HWND owner) : open_(OpenClipboard(owner) != FALSE) {}
  ~OpenedClipboard() {
    if (open_) CloseClipboard();
  }
  OpenedClipboard(const OpenedClipboard&) = delete;
  OpenedClipboard& operator=(const OpenedClipboard&) = delete;

  bool IsOpen() const { return open_; }

 private:
  bool open_;
};

}  // namespace

void Win32Clipboard::SetText(const std::string& text) {
  OpenedClipboard clipboard(owner_);
  // Held by another program: leave its content alone and say nothing.
  if (!clipboard.IsOpen()) return;
  GlobalBlock block(text.size() + 1);
  block.Fill(text);
  EmptyClipboard();
  if (SetClipboardData(CF_TEXT, block.Get()) != nullptr) block.Release();
}

}  // namespace koyomaru
