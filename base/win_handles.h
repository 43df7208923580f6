#pragma once

#include <objbase.h>
#include <windows.h>

#include <memory>
#include <type_traits>

namespace koyomaru {

// Owners of the Win32 handles the bindings hold: each closes its handle the one way Windows
// wants that kind closed, so no binding writes a deleter of its own.

namespace handle_closers {
struct Window {
  void operator()(HWND window) const { DestroyWindow(window); }
};
struct Menu {
  void operator()(HMENU menu) const { DestroyMenu(menu); }
};
struct GdiObject {
  void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};
struct MemoryDc {
  void operator()(HDC dc) const { DeleteDC(dc); }
};
struct Icon {
  void operator()(HICON icon) const { DestroyIcon(icon); }
};
struct RegistryKey {
  void operator()(HKEY key) const { RegCloseKey(key); }
};
struct GlobalMemory {
  void operator()(HGLOBAL memory) const { GlobalFree(memory); }
};
struct File {
  void operator()(HANDLE file) const { CloseHandle(file); }
};
struct Find {
  void operator()(HANDLE search) const { FindClose(search); }
};
struct LocalMemory {
  void operator()(void* memory) const { LocalFree(memory); }
};
}  // namespace handle_closers

using UniqueWindow = std::unique_ptr<std::remove_pointer_t<HWND>, handle_closers::Window>;
using UniqueMenu = std::unique_ptr<std::remove_pointer_t<HMENU>, handle_closers::Menu>;
template <typename Handle>
using UniqueGdiObject = std::unique_ptr<std::remove_pointer_t<Handle>, handle_closers::GdiObject>;
using UniqueFont = UniqueGdiObject<HFONT>;
using UniqueBitmap = UniqueGdiObject<HBITMAP>;
using UniqueBrush = UniqueGdiObject<HBRUSH>;
// A device context of the program's own (CreateCompatibleDC), deleted rather than released.
using UniqueMemoryDc = std::unique_ptr<std::remove_pointer_t<HDC>, handle_closers::MemoryDc>;
using UniqueIcon = std::unique_ptr<std::remove_pointer_t<HICON>, handle_closers::Icon>;
using UniqueRegistryKey = std::unique_ptr<std::remove_pointer_t<HKEY>, handle_closers::RegistryKey>;
using UniqueGlobalMemory =
    std::unique_ptr<std::remove_pointer_t<HGLOBAL>, handle_closers::GlobalMemory>;
// Memory that a system function allocated with LocalAlloc for its caller to free
// (CommandLineToArgvW's array, FormatMessage's text), as the pointer the function returns.
template <typename Pointer>
using UniqueLocalMemory =
    std::unique_ptr<std::remove_pointer_t<Pointer>, handle_closers::LocalMemory>;

// A kernel object that reports failure as null (OpenProcess, OpenProcessToken) and is closed
// with CloseHandle.
using UniqueKernelObject = std::unique_ptr<void, handle_closers::File>;

// A file handle: CreateFileW reports failure as INVALID_HANDLE_VALUE, not null.
class UniqueFile {
 public:
  UniqueFile() = default;
  explicit UniqueFile(HANDLE file) : file_(file == INVALID_HANDLE_VALUE ? nullptr : file) {}

  explicit operator bool() const { return file_ != nullptr; }
  HANDLE get() const { return file_.get(); }
  // Closes now; false when the close itself failed (a write the system held back was lost).
  bool Close() { return file_ ? CloseHandle(file_.release()) != 0 : true; }

 private:
  std::unique_ptr<void, handle_closers::File> file_;
};

// A search of a folder (FindFirstFileW), which reports failure as INVALID_HANDLE_VALUE too.
class UniqueFind {
 public:
  explicit UniqueFind(HANDLE search) : search_(search == INVALID_HANDLE_VALUE ? nullptr : search) {}

  explicit operator bool() const { return search_ != nullptr; }
  HANDLE get() const { return search_.get(); }

 private:
  std::unique_ptr<void, handle_closers::Find> search_;
};

// The thread's membership of a single-threaded apartment, for as long as the owner lives. A
// thread that could not join (it is in another apartment already) must not leave one, so only a
// successful join is balanced.
class ComApartment {
 public:
  ComApartment()
      : joined_(
            SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE))) {
  }
  ~ComApartment() {
    if (joined_) CoUninitialize();
  }
  ComApartment(const ComApartment&) = delete;
  ComApartment& operator=(const ComApartment&) = delete;

 private:
  bool joined_;
};

// A device context borrowed from a window with GetDC, given back to that window.
class WindowDc {
 public:
  explicit WindowDc(HWND window) : window_(window), dc_(GetDC(window)) {}
  ~WindowDc() {
    if (dc_ != nullptr) ReleaseDC(window_, dc_);
  }
  WindowDc(const WindowDc&) = delete;
  WindowDc& operator=(const WindowDc&) = delete;

  HDC get() const { return dc_; }

 private:
  HWND window_;
  HDC dc_;
};

// An object selected into a device context for one scope, the old one put back at its end.
class DcSelection {
 public:
  DcSelection(HDC dc, HGDIOBJ object) : dc_(dc), old_(SelectObject(dc, object)) {}
  ~DcSelection() { SelectObject(dc_, old_); }
  DcSelection(const DcSelection&) = delete;
  DcSelection& operator=(const DcSelection&) = delete;

 private:
  HDC dc_;
  HGDIOBJ old_;
};

}  // namespace koyomaru
