#pragma once

#include <windows.h>

#include <cstddef>
#include <exception>
#include <string>
#include <vector>

#include "base/win_handles.h"
#include "dialogs/design_rect.h"
#include "platform/application.h"
#include "platform/form_view_win.h"

namespace koyomaru {

// One row of a dialog's command table: the notification `code` of control `id` runs `handler`.
template <typename Form>
struct DialogCommand {
  int id;
  WORD code;
  void (Form::*handler)(Component* sender);
};

// The handler that a WM_COMMAND's WPARAM names in the table, or nullptr.
template <typename Form, std::size_t N>
auto CommandHandler(const DialogCommand<Form> (&table)[N], WPARAM wParam)
    -> void (Form::*)(Component*) {
  for (const DialogCommand<Form>& command : table) {
    if (command.id == LOWORD(wParam) && command.code == HIWORD(wParam)) return command.handler;
  }
  return nullptr;
}

// A form's dialog window: created hidden from an empty in-memory template, filled with
// controls by the derived class, shown by the form view's modal run, whose loop gives the
// dialog keys (Tab, Enter, Esc) to the dialog manager. The dialog manager's own IDOK and
// IDCANCEL (Enter without a default button, Esc) close nothing: the settings dialog's キャンセル
// is a button of its own id with a handler like any other, and the close command cancels the
// showing. The dialog procedure is the exception boundary: an error from any handler goes to
// the application's error box.
class DialogWindow : public Win32FormView {
 public:
  DialogWindow(const DialogWindow&) = delete;
  DialogWindow& operator=(const DialogWindow&) = delete;
  ~DialogWindow() override;

 protected:
  struct Frame {
    DWORD style;
    DWORD exStyle;
    const char* caption;
    int clientWidth;  // at 96 dots per inch
    int clientHeight;
    bool centred;  // on the screen; otherwise the system's default position
  };

  // Errors of the handlers go to the application's error box; the modal run goes through
  // `loop`.
  DialogWindow(TForm& form, Application& application, MessageLoop& loop, HWND owner);

  // Creates the window; the derived class calls it once its own members are ready.
  void Create(const Frame& frame);

  // Called once while the window is being created: make the controls.
  virtual void OnCreate() = 0;
  // A message to the dialog; return true with `result` set when handled.
  virtual bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) = 0;

  int Scale(int designPixels) const { return MulDiv(designPixels, dpi_, 96); }
  RECT ScaledRect(const DesignRect& rect) const;
  UniqueFont MakeFont(const char* face, int designHeight, BYTE charSet, bool underline = false);
  HWND AddControl(const char* className, const char* text, DWORD style, DWORD exStyle, int id,
                  const DesignRect& rect, HFONT font);
  // A label that takes the size of its one-line text in its font, wherever the designed size
  // came from: the fonts that stand in for the designed ones may be wider.
  HWND AddAutoSizeLabel(const std::string& text, int id, const DesignRect& rect, HFONT font);

 private:
  // What WM_INITDIALOG receives: the window object and where to leave a failure.
  struct Creation {
    DialogWindow* self;
    std::exception_ptr* failure;
  };

  static INT_PTR CALLBACK Procedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
  INT_PTR Dispatch(UINT message, WPARAM wParam, LPARAM lParam);
  void Place(const Frame& frame);

  HWND owner_;
  HWND window_ = nullptr;
  int dpi_ = 96;
  const Frame* creating_ = nullptr;
};

}  // namespace koyomaru
