/*
 * Gives the About form its window and turns mouse and button messages into calls of the form's
 * handlers. The controls take their captions from the form when they are created, so the form must
 * be filled before the window is made. The form's fields hold the wanted link colours; the window
 * remembers the colour last shown and repaints a link when the two differ. Handlers go through
 * Run, which does that comparison afterwards. The two links are static controls with a window
 * procedure of their own, since a plain static does not follow the mouse this way.
 */
#include "dialogs/about_win.h"

#include <memory>
#include <utility>

#include "base/errors.h"
#include "base/scope_guard.h"
#include "dialogs/about_system_win.h"
#include "dialogs/dialog_window_win.h"
#include "settings/module_path.h"

namespace koyomaru {

namespace {

enum ControlId : int {
  kIcon = 200,
  kCopyright,
  kLabel3,
  kVersion,
  kLabel4,
  kLabel5,
  kLabel1,
  kOk,
  kMailto,
  kWebPage,
};

// The links are missing here because OnLinkMessage makes their clicks out of mouse presses and
// releases, not out of WM_COMMAND.
constexpr DialogCommand<TF_About> kCommands[] = {
    {kOk, BN_CLICKED, &TF_About::B_OKClick},
};

constexpr char kGothic[] = "ＭＳ Ｐゴシック";
constexpr char kTimes[] = "Times New Roman";

COLORREF ColorOf(const Rgb& colour) { return RGB(colour.red, colour.green, colour.blue); }

// Owns the Win32AboutSystem that the form's services only refer to, so the form must not use those
// services once this window is gone.
class AboutWindow : public DialogWindow {
 public:
  AboutWindow(TF_About& form, Application& application, MessageLoop& loop, HWND owner,
              std::unique_ptr<Win32AboutSystem> system)
      : DialogWindow(form, application, loop, owner), about_(form), system_(std::move(system)) {
    // Called from this constructor's body because only here are the fonts and links constructed
    // and does a virtual call reach this class's OnCreate.
    Create(Frame{WS_POPUP | WS_CAPTION, 0, "バージョン情報", 309, 223, true});
  }

 protected:
  void OnCreate() override;
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  using Handler = void (TF_About::*)(Component*);

  // Ties one static control to its caption, colour and handlers in the form. Member pointers let
  // the same code serve both links.
  struct Link {
    HWND window = nullptr;
    LinkLabelState TF_About::*state;
    Handler click, mouseDown, mouseMove, mouseUp;
    Rgb shown = kLinkBlue;
    // Set by a left press on this link, so a left release whose press began elsewhere is no click.
    bool leftPressed = false;
  };

  HWND Label(const LabelState& label, int id, const DesignRect& rect, HFONT font,
             DWORD align = SS_LEFT) {
    return AddControl("STATIC", label.Caption.c_str(), align, 0, id, rect, font);
  }
  HWND AddLink(Link& link, int id, const DesignRect& rect);
  void Run(Handler handler);
  // Repaints the links whose colour the handlers changed.
  void RefreshLinks();
  bool OnLinkMessage(Link& link, UINT message, LPARAM lParam);
  static LRESULT CALLBACK LinkProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

  TF_About& about_;
  std::unique_ptr<Win32AboutSystem> system_;
  // Controls only borrow a font, so these are members and not locals of OnCreate.
  UniqueFont font_, copyrightFont_, label3Font_, versionFont_, label1Font_, linkFont_;
  Link mailto_{nullptr,
               &TF_About::ST_Mailto,
               &TF_About::ST_MailtoClick,
               &TF_About::ST_MailtoMouseDown,
               &TF_About::ST_MailtoMouseMove,
               &TF_About::ST_MailtoMouseUp};
  Link webPage_{nullptr,
                &TF_About::ST_KSWWP,
                &TF_About::ST_KSWWPClick,
                &TF_About::ST_KSWWPMouseDown,
                &TF_About::ST_KSWWPMouseMove,
                &TF_About::ST_KSWWPMouseUp};
  // Both links are of the same window class, so one saved procedure serves them both.
  WNDPROC staticProcedure_ = nullptr;
};

void AboutWindow::OnCreate() {
  font_ = MakeFont(kGothic, 12, SHIFTJIS_CHARSET);
  copyrightFont_ = MakeFont(kGothic, 15, SHIFTJIS_CHARSET);
  label3Font_ = MakeFont(kTimes, 21, DEFAULT_CHARSET);
  versionFont_ = MakeFont(kTimes, 19, DEFAULT_CHARSET);
  label1Font_ = MakeFont(kGothic, 21, SHIFTJIS_CHARSET);
  linkFont_ = MakeFont(kGothic, 16, SHIFTJIS_CHARSET, true);

  HWND icon = AddControl("STATIC", "", SS_ICON, 0, kIcon, {7, 4, 34, 34}, font_.get());
  // A missing icon resource leaves Picture null; the cast then gives null as well and the control
  // stays without an icon.
  if (auto* picture = dynamic_cast<Win32Icon*>(about_.I_Icon.Picture.get())) {
    SendMessageW(icon, STM_SETICON, reinterpret_cast<WPARAM>(picture->Handle()), 0);
  }
  Label(about_.L_Copyright, kCopyright, {2, 84, 301, 19}, copyrightFont_.get());
  AddAutoSizeLabel(about_.Label3.Caption, kLabel3, {83, 29, 191, 23}, label3Font_.get());
  Label(about_.L_Version, kVersion, {39, 53, 263, 24}, versionFont_.get(), SS_RIGHT);
  AddAutoSizeLabel(about_.Label4.Caption, kLabel4, {13, 111, 137, 12}, font_.get());
  AddAutoSizeLabel(about_.Label5.Caption, kLabel5, {11, 152, 152, 12}, font_.get());
  AddAutoSizeLabel(about_.Label1.Caption, kLabel1, {49, 6, 155, 21}, label1Font_.get());
  AddControl("BUTTON", "&OK", BS_DEFPUSHBUTTON | WS_TABSTOP, 0, kOk, {112, 193, 75, 25},
             font_.get());
  // Enter then counts as OK and arrives in OnMessage as a kOk command.
  SendMessageW(Handle(), DM_SETDEFID, kOk, 0);
  AddLink(mailto_, kMailto, {1, 126, 302, 22});
  AddLink(webPage_, kWebPage, {0, 165, 302, 22});
}

HWND AboutWindow::AddLink(Link& link, int id, const DesignRect& rect) {
  link.window = AddControl("STATIC", (about_.*link.state).Caption.c_str(),
                           SS_CENTER | SS_NOTIFY | SS_SUNKEN, 0, id, rect, linkFont_.get());
  link.shown = (about_.*link.state).FontColor;
  // The call returns the procedure it replaces. Do this once per window: a second time would save
  // LinkProcedure itself, which would then call itself without end.
  staticProcedure_ = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
      link.window, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&AboutWindow::LinkProcedure)));
  return link.window;
}

void AboutWindow::Run(Handler handler) {
  // Covers a handler that throws, such as a click on a link that does not open: colours changed
  // before the throw still reach the screen. On success the guard is dismissed, so the refresh
  // runs once. As members are used after the handler returns, a handler must not destroy this
  // window on the spot.
  ScopeGuard refreshAfterFailure([this] { RefreshLinks(); });
  (about_.*handler)(&about_);
  refreshAfterFailure.Dismiss();
  RefreshLinks();
}

void AboutWindow::RefreshLinks() {
  for (Link* link : {&mailto_, &webPage_}) {
    const Rgb wanted = (about_.*link->state).FontColor;
    // The first move over a blue link sets red and repaints it; further moves find red already
    // shown and cause no flicker. The new colour is picked up in WM_CTLCOLORSTATIC when the
    // control paints.
    if (link->shown == wanted) continue;
    link->shown = wanted;
    InvalidateRect(link->window, nullptr, TRUE);
  }
}

LRESULT CALLBACK AboutWindow::LinkProcedure(HWND window, UINT message, WPARAM wParam,
                                            LPARAM lParam) {
  auto* self = reinterpret_cast<AboutWindow*>(GetWindowLongPtrW(GetParent(window), DWLP_USER));
  // Without the object the saved procedure is out of reach, so the default one answers.
  if (self == nullptr) return DefWindowProcW(window, message, wParam, lParam);
  Link& link = window == self->mailto_.window ? self->mailto_ : self->webPage_;
  const WNDPROC original = self->staticProcedure_;
  bool handled = false;
  // An exception must not leave a window procedure, so it is reported here. handled then stays
  // false and the static's own procedure still gets the message.
  RunGuarded(self->Report(), [&] { handled = self->OnLinkMessage(link, message, lParam); });
  if (handled) return TRUE;
  return CallWindowProcW(original, window, message, wParam, lParam);
}

bool AboutWindow::OnLinkMessage(Link& link, UINT message, LPARAM lParam) {
  switch (message) {
    case WM_SETCURSOR:
      // Returning true ends the message here; the default handling would set the arrow again.
      SetCursor(LoadCursorW(nullptr, MAKEINTRESOURCEW(32649)));  // IDC_HAND
      return true;
    case WM_MOUSEMOVE:
      Run(link.mouseMove);
      return false;
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
    case WM_RBUTTONDOWN:
    case WM_RBUTTONDBLCLK:
    case WM_MBUTTONDOWN:
    case WM_MBUTTONDBLCLK:
      // The link holds the mouse while a button is down, so that it sees the release.
      SetCapture(link.window);
      // The second press of a double click arrives as DBLCLK and counts as a press too. Pressing
      // another button while the left one is down clears the flag, so that left release is no
      // click.
      link.leftPressed = message == WM_LBUTTONDOWN || message == WM_LBUTTONDBLCLK;
      Run(link.mouseDown);
      return true;
    case WM_LBUTTONUP:
    case WM_RBUTTONUP:
    case WM_MBUTTONUP: {
      RECT client;
      GetClientRect(link.window, &client);
      // With the mouse captured, a release can lie left of or above the link: a low word of 65531
      // must be read as -5, hence the signed casts.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      const bool click = message == WM_LBUTTONUP && link.leftPressed && PtInRect(&client, at);
      // The press is forgotten and the mouse let go before the click handler runs, as that may
      // throw or bring up another window.
      link.leftPressed = false;
      if (GetCapture() == link.window) ReleaseCapture();
      if (click) Run(link.click);
      Run(link.mouseUp);
      return true;
    }
    default:
      return false;
  }
}

bool AboutWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_COMMAND: {
      const auto handler = CommandHandler(kCommands, wParam);
      if (handler == nullptr) return false;
      Run(handler);
      return true;
    }
    case WM_MOUSEMOVE: {
      // Only the bare surface counts: over a label or the icon nothing changes.
      const POINT at{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
      // Statics without SS_NOTIFY let the mouse through, so moves over a label arrive here too.
      // The dialog's own handle comes back only where no visible child lies.
      if (ChildWindowFromPointEx(Handle(), at, CWP_SKIPINVISIBLE) == Handle()) {
        Run(&TF_About::FormMouseMove);
      }
      return true;
    }
    case WM_CTLCOLORSTATIC: {
      HWND control = reinterpret_cast<HWND>(lParam);
      const Link* link = control == mailto_.window    ? &mailto_
                         : control == webPage_.window ? &webPage_
                                                      : nullptr;
      if (link == nullptr) return false;
      HDC dc = reinterpret_cast<HDC>(wParam);
      // The default handling sets its own text colour and returns the background brush, so the
      // link's colour must be set after it.
      result = DefWindowProcW(Handle(), message, wParam, lParam);
      SetTextColor(dc, ColorOf((about_.*link->state).FontColor));
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

TF_About* CreateAboutBox(Component* owner, Application& application, MessageLoop& loop,
                         HWND ownerWindow) {
  // Made before the form, whose constructor already loads the icon and reads the version block
  // through it. Moving the pointer into the window later leaves the object in place, so the form's
  // references stay good.
  auto system = std::make_unique<Win32AboutSystem>();
  Win32AboutSystem& services = *system;
  std::unique_ptr<TF_About> form(
      new TF_About(owner, AboutServices{.application = application,
                                        .icons = services,
                                        .versions = services,
                                        .links = services,
                                        .executablePath = &ExecutablePath}));
  form->SetView(
      std::make_unique<AboutWindow>(*form, application, loop, ownerWindow, std::move(system)));
  // Until here a failure while making the window destroys the form; from here on the caller gets a
  // bare pointer.
  return form.release();
}

}  // namespace koyomaru
