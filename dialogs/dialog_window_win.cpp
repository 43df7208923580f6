/*
 * Builds a dialog from a blank in-memory template and routes its messages to a derived class.
 * Create hands this object to Procedure, which on WM_INITDIALOG stores the window handle and the
 * object pointer, lets Place size and position the window, and calls OnCreate for the controls.
 * Later messages find the object through DWLP_USER and pass through Dispatch to OnMessage. An
 * exception during creation travels back to Create in an exception_ptr, since it must not unwind
 * through the system's frames.
 */
#include "dialogs/dialog_window_win.h"

#include <exception>

#include "base/errors.h"
#include "base/wide_text_win.h"
#include "base/win_handles.h"
#include "dialogs/work_area.h"

namespace koyomaru {

namespace {

constexpr short kDefaultPosition = static_cast<short>(0x8000);  // CW_USEDEFAULT in a template

// An empty dialog template: no menu, the dialog class, no title, no controls.
struct alignas(4) EmptyTemplate {
  // 12 WORDs are 24 bytes: 18 for DLGTEMPLATE and 6 for the three empty entries that follow it.
  WORD words[12] = {};
};

EmptyTemplate MakeTemplate(DWORD style, DWORD exStyle, bool defaultPosition) {
  EmptyTemplate blank;
  DLGTEMPLATE header{};
  header.style = style;
  header.dwExtendedStyle = exStyle;
  header.x = defaultPosition ? kDefaultPosition : 0;
  static_assert(sizeof header <= sizeof blank.words - 3 * sizeof(WORD));
  CopyMemory(blank.words, &header, sizeof header);  // menu, class and title stay 0
  return blank;
}

}  // namespace

DialogWindow::DialogWindow(TForm& form, Application& application, MessageLoop& loop, HWND owner)
    : Win32FormView(form, loop, owner, ErrorBoxOf(application)), owner_(owner) {
  if (const WindowDc screen(nullptr); screen.get() != nullptr) {
    dpi_ = GetDeviceCaps(screen.get(), LOGPIXELSY);
  }
  // A zero dpi_ would make Scale turn every size into 0.
  if (dpi_ <= 0) dpi_ = 96;
}

DialogWindow::~DialogWindow() {
  if (window_ == nullptr) return;
  // Messages that destruction still sends must not reach this half-destroyed object.
  SetWindowLongPtrW(window_, DWLP_USER, 0);
  DestroyWindow(window_);
}

void DialogWindow::Create(const Frame& frame) {
  const EmptyTemplate blank = MakeTemplate(frame.style, frame.exStyle, !frame.centred);
  // WM_INITDIALOG arrives before CreateDialogIndirectParamW returns, so the frame is needed only
  // during this call.
  creating_ = &frame;
  std::exception_ptr failure;
  Creation creation{this, &failure};
  HWND window = CreateDialogIndirectParamW(GetModuleHandleW(nullptr),
                                           reinterpret_cast<const DLGTEMPLATE*>(blank.words),
                                           owner_, &Procedure, reinterpret_cast<LPARAM>(&creation));
  creating_ = nullptr;
  // Procedure has already cleared DWLP_USER, so the messages of this destruction never reach the
  // object. With window_ null, the destructor does not destroy the window again.
  if (failure) {
    if (window != nullptr) DestroyWindow(window);
    window_ = nullptr;
    SetWindow(nullptr, {});
    std::rethrow_exception(failure);
  }
  if (window == nullptr) throw EOutOfMemory("ウィンドウを作成できません");
}

INT_PTR CALLBACK DialogWindow::Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_INITDIALOG) {
    const auto& creation = *reinterpret_cast<const Creation*>(lParam);
    DialogWindow* self = creation.self;
    self->window_ = window;
    self->SetWindow(window,
                    [window](MSG& message) { return IsDialogMessageW(window, &message) != FALSE; });
    // From here on messages reach OnMessage, including those that Place and OnCreate cause, so a
    // derived class must cope with controls that do not exist yet.
    SetWindowLongPtrW(window, DWLP_USER, reinterpret_cast<LONG_PTR>(self));
    try {
      self->Place(*self->creating_);
      self->OnCreate();
    } catch (...) {
      SetWindowLongPtrW(window, DWLP_USER, 0);
      *creation.failure = std::current_exception();
    }
    return TRUE;  // the dialog manager gives the focus to the first control in tab order
  }
  auto* self = reinterpret_cast<DialogWindow*>(GetWindowLongPtrW(window, DWLP_USER));
  // Messages sent before WM_INITDIALOG, or after the pointer was cleared, get the default
  // handling.
  if (self == nullptr) return FALSE;
  return self->Dispatch(message, wParam, lParam);
}

INT_PTR DialogWindow::Dispatch(UINT message, WPARAM wParam, LPARAM lParam) {
  // BN_CLICKED is 0, so the commands that Enter and Esc produce match here too. A control given
  // either id would never have its click reach OnMessage.
  if (message == WM_COMMAND && HIWORD(wParam) == BN_CLICKED &&
      (LOWORD(wParam) == IDOK || LOWORD(wParam) == IDCANCEL)) {
    return TRUE;
  }
  INT_PTR result = 0;
  bool handled = false;
  const bool completed = RunGuarded(Report(), [&] {
    if (message == WM_CLOSE) {
      form_.Close();
      handled = true;
    } else {
      handled = OnMessage(message, wParam, lParam, result);
    }
  });
  // A message whose handler threw counts as handled.
  if (!completed) return TRUE;
  // The result is the dialog procedure's own return value, so 0 still lets the default handling
  // run. After WM_CLOSE that default produces an IDCANCEL command, which the test at the top
  // swallows.
  return handled ? result : FALSE;
}

void DialogWindow::Place(const Frame& frame) {
  SetWindowTextW(window_, WideFromCp932(frame.caption).c_str());
  // The designed size is the client area; the frame and caption are added around it after scaling,
  // so 400 designed pixels at 144 dpi give a client width of 600.
  RECT rect{0, 0, Scale(frame.clientWidth), Scale(frame.clientHeight)};
  AdjustWindowRectEx(&rect, static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_STYLE)), FALSE,
                     static_cast<DWORD>(GetWindowLongPtrW(window_, GWL_EXSTYLE)));
  const int width = rect.right - rect.left;
  const int height = rect.bottom - rect.top;
  // The size is set first because the placement below works from the window's final outer
  // rectangle.
  SetWindowPos(window_, nullptr, 0, 0, width, height, SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOMOVE);
  RECT placed{};
  GetWindowRect(window_, &placed);
  // A centred dialog opens on the monitor where the user is (the menu that opened it was
  // there), another one stays on the monitor the system put it on; both within its work area,
  // clear of the taskbar, whatever the scale made of their size.
  HMONITOR monitor = nullptr;
  if (frame.centred) {
    POINT cursor{};
    GetCursorPos(&cursor);
    monitor = MonitorFromPoint(cursor, MONITOR_DEFAULTTONEAREST);
  } else {
    monitor = MonitorFromWindow(window_, MONITOR_DEFAULTTONEAREST);
  }
  MONITORINFO info{};
  info.cbSize = sizeof(info);
  if (!GetMonitorInfoW(monitor, &info)) return;
  const ScreenRect where = PlaceInWorkArea(
      {placed.left, placed.top, placed.right, placed.bottom},
      {info.rcWork.left, info.rcWork.top, info.rcWork.right, info.rcWork.bottom}, frame.centred);
  SetWindowPos(window_, nullptr, where.left, where.top, 0, 0,
               SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOSIZE);
}

// Edges are scaled, not widths, so neighbours still meet after rounding. At 120 dpi, left 2 and
// width 2 become 3 to 5, and a neighbour at 4 starts at 5; a width scaled alone would be 3 and
// overlap it.
RECT DialogWindow::ScaledRect(const DesignRect& rect) const {
  return RECT{Scale(rect.left), Scale(rect.top), Scale(rect.left + rect.width),
              Scale(rect.top + rect.height)};
}

UniqueFont DialogWindow::MakeFont(const char* face, int designHeight, BYTE charSet,
                                  bool underline) {
  // A negative height asks for the character height without internal leading: 12 at 144 dpi gives
  // -18.
  HFONT font = CreateFontW(-Scale(designHeight), 0, 0, 0, FW_NORMAL, FALSE, underline, FALSE,
                           charSet, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY,
                           DEFAULT_PITCH | FF_DONTCARE, WideFromCp932(face).c_str());
  if (font == nullptr) throw EOutOfMemory("フォントを作成できません");
  return UniqueFont(font);
}

HWND DialogWindow::AddControl(const char* className, const char* text, DWORD style, DWORD exStyle,
                              int id, const DesignRect& rect, HFONT font) {
  const RECT scaled = ScaledRect(rect);
  HWND control = CreateWindowExW(
      exStyle, WideFromCp932(className).c_str(), WideFromCp932(text).c_str(),
      WS_CHILD | WS_VISIBLE | style, scaled.left, scaled.top, scaled.right - scaled.left,
      scaled.bottom - scaled.top, window_, reinterpret_cast<HMENU>(static_cast<INT_PTR>(id)),
      GetModuleHandleW(nullptr), nullptr);
  if (control == nullptr) throw EOutOfMemory("コントロールを作成できません");
  // The control only borrows the font, so the caller must keep it alive as long as the control
  // uses it.
  SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return control;
}

HWND DialogWindow::AddAutoSizeLabel(const std::string& text, int id, const DesignRect& rect,
                                    HFONT font) {
  HWND label = AddControl("STATIC", text.c_str(), SS_LEFTNOWORDWRAP, 0, id, rect, font);
  if (const WindowDc dc(label); dc.get() != nullptr) {
    RECT size{0, 0, 0, 0};
    {
      const DcSelection selected(dc.get(), font);
      // DT_CALCRECT draws nothing and only grows the rectangle to fit the text. Without a device
      // context the label keeps its designed size.
      DrawTextW(dc.get(), WideFromCp932(text).c_str(), -1, &size, DT_CALCRECT | DT_SINGLELINE);
    }
    SetWindowPos(label, nullptr, 0, 0, size.right, size.bottom,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
  }
  return label;
}

}  // namespace koyomaru
