#include "platform/clipboard_win.h"

#include <cstring>
#include <vector>

#include "base/errors.h"
#include "base/win_handles.h"

namespace koyomaru {

namespace {

static_assert(kClipboardText == CF_TEXT && kClipboardUnicodeText == CF_UNICODETEXT &&
              kClipboardLocale == CF_LOCALE);
static_assert(sizeof(wchar_t) == sizeof(char16_t));

// A movable global memory block, freed unless the clipboard took it over.
class GlobalBlock : public ClipboardBlock {
 public:
  GlobalBlock(const void* bytes, std::size_t size) : block_(GlobalAlloc(GMEM_MOVEABLE, size)) {
    if (!block_) throw EOutOfMemory("メモリが不足しています");
    void* target = GlobalLock(block_.get());
    if (target == nullptr) throw EOutOfMemory("メモリが不足しています");
    std::memcpy(target, bytes, size);
    GlobalUnlock(block_.get());
  }

  HGLOBAL Get() const { return block_.get(); }
  void Release() { static_cast<void>(block_.release()); }

 private:
  UniqueGlobalMemory block_;
};

}  // namespace

bool Win32ClipboardPort::Open() { return OpenClipboard(owner_) != FALSE; }

void Win32ClipboardPort::Close() { CloseClipboard(); }

bool Win32ClipboardPort::Empty() { return EmptyClipboard() != FALSE; }

std::unique_ptr<ClipboardBlock> Win32ClipboardPort::Allocate(const void* bytes, std::size_t size) {
  return std::make_unique<GlobalBlock>(bytes, size);
}

bool Win32ClipboardPort::Put(unsigned format, std::unique_ptr<ClipboardBlock> block) {
  auto& global = static_cast<GlobalBlock&>(*block);
  if (SetClipboardData(format, global.Get()) == nullptr) return false;
  // The system owns the block now and frees it when the clipboard is next emptied.
  global.Release();
  return true;
}

}  // namespace koyomaru
