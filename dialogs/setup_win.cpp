#include "dialogs/setup_win.h"

#include <commctrl.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/wide_text_win.h"
#include "dialogs/band_bitmap_win.h"
#include "dialogs/dialog_window_win.h"
#include "hotkey/key_combination.h"

namespace koyomaru {

namespace {

enum ControlId : int {
  kLabel1 = 100,
  kLabel2,
  kButton1,
  kButton2,
  kMainCombo,
  kButton3,
  kSubCombo,
  kListBox1,
  kButton4,
  kButton5,
  kButton6,
  kButton7,
  kMainPreviewLabel,
  kMainPreview,
  kMainWarning,
  kMainFix,
  kSubPreviewLabel,
  kSubPreview,
  kSubWarning,
  kSubFix,
  kHotkeySeparator,
  kHotkeyLabel,
  kHotkey,
  kHotkeyClear,
  kHotkeyNote,
  kPaste,
  kStampLabel,
  kStamp,
  kStartup,
};

// What the controls' notifications run.
constexpr DialogCommand<TF_Setup> kCommands[] = {
    {kButton1, BN_CLICKED, &TF_Setup::Button1Click},
    {kButton2, BN_CLICKED, &TF_Setup::Button2Click},
    {kButton3, BN_CLICKED, &TF_Setup::Button3Click},
    {kButton4, BN_CLICKED, &TF_Setup::Button4Click},
    {kButton5, BN_CLICKED, &TF_Setup::Button5Click},
    {kButton6, BN_CLICKED, &TF_Setup::Button6Click},
    {kButton7, BN_CLICKED, &TF_Setup::Button7Click},
    {kListBox1, LBN_SELCHANGE, &TF_Setup::ListBox1Click},
    {kMainCombo, CBN_EDITCHANGE, &TF_Setup::PatternChange},
    {kSubCombo, CBN_EDITCHANGE, &TF_Setup::PatternChange},
    {kMainFix, BN_CLICKED, &TF_Setup::MainFixClick},
    {kSubFix, BN_CLICKED, &TF_Setup::SubFixClick},
    {kHotkey, EN_CHANGE, &TF_Setup::HotkeyChange},
    {kHotkeyClear, BN_CLICKED, &TF_Setup::HotkeyClearClick},
};

// Sent to the dialog itself after a choice from a drop-down list: the edit field takes the
// chosen text only after its CBN_SELCHANGE has been handled.
constexpr UINT kPatternChosen = WM_APP + 1;
constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewIntervalMs = 1000;

// The previews lie below the controls of old, where the dialog has grown: one block for each
// pattern box, the stamp on one line and the warning on two beside its fix button.
constexpr int kClientHeight = 468;
struct PreviewLayout {
  DesignRect label, stamp, warning, fix;
};
constexpr PreviewLayout kMainPreviewLayout{
    {5, 254, 60, 12}, {68, 252, 268, 16}, {5, 272, 248, 24}, {258, 270, 75, 25}};
constexpr PreviewLayout kSubPreviewLayout{
    {5, 302, 60, 12}, {68, 300, 268, 16}, {5, 320, 248, 24}, {258, 318, 75, 25}};

// Below the previews, past a line: the global hotkey and starting with Windows.
constexpr DesignRect kSeparator{5, 349, 331, 2};
constexpr DesignRect kHotkeyLabelRect{5, 360, 60, 12};
constexpr DesignRect kHotkeyRect{68, 356, 182, 20};
constexpr DesignRect kHotkeyClearRect{258, 354, 75, 25};
constexpr DesignRect kHotkeyNoteRect{68, 380, 268, 12};
constexpr DesignRect kPasteRect{68, 396, 182, 16};
constexpr DesignRect kStampLabelRect{5, 422, 60, 12};
constexpr DesignRect kStampRect{68, 418, 182, 20};
constexpr DesignRect kStartupRect{5, 446, 245, 16};

constexpr char kGothic[] = "ＭＳ Ｐゴシック";
constexpr DesignRect kImage1{3, 1, 336, 23};
constexpr DesignRect kLabel1Rect{8, 5, 123, 15};
constexpr int kDropDownHeight = 12 * 13;  // room for twelve items below the edit field
constexpr int kItemHeight = 12;

Cp932Text WindowText(HWND window) {
  std::wstring text(static_cast<std::size_t>(GetWindowTextLengthW(window)) + 1, L'\0');
  text.resize(
      static_cast<std::size_t>(GetWindowTextW(window, text.data(), static_cast<int>(text.size()))));
  return Cp932FromWide(text);
}

// Only a change is set: a static control given its text again is drawn again, and an edit
// field given its text again loses the caret's place.
void ShowText(HWND window, const std::string& text) {
  if (WindowText(window).bytes != text) SetWindowTextW(window, WideFromCp932(text).c_str());
}

void AddString(HWND list, UINT message, const std::string& item) {
  const std::wstring wide = WideFromCp932(item);
  SendMessageW(list, message, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

// As the previews: a control given its state again is drawn again, so only a change is set.
void SetCheck(HWND box, bool checked) {
  const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
  if (static_cast<WPARAM>(SendMessageW(box, BM_GETCHECK, 0, 0)) != state) {
    SendMessageW(box, BM_SETCHECK, state, 0);
  }
}

int Modulo(int value, int divisor) {
  return divisor > 0 ? (value % divisor + divisor) % divisor : 0;
}

class SetupWindow : public DialogWindow {
 public:
  SetupWindow(TF_Setup& form, Application& application, MessageLoop& loop, HWND owner)
      : DialogWindow(form, application, loop, owner), setup_(form) {
    Create(Frame{WS_POPUP | WS_CAPTION | DS_MODALFRAME | WS_CLIPCHILDREN, WS_EX_DLGMODALFRAME, " ",
                 344, kClientHeight, false});
  }

 protected:
  void OnCreate() override;
  void BeforeShow() override {
    Push();
    SetTimer(Handle(), kPreviewTimer, kPreviewIntervalMs, nullptr);
  }
  void AfterHide() override {
    KillTimer(Handle(), kPreviewTimer);
    Pull();
  }
  bool OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) override;

 private:
  using Handler = void (TF_Setup::*)(Component*);

  HWND Button(const char* caption, int id, const DesignRect& rect, DWORD kind = BS_PUSHBUTTON) {
    return AddControl("BUTTON", caption, kind | WS_TABSTOP, 0, id, rect, font_.get());
  }
  // An editable drop-down list unless `kind` says otherwise (CBS_DROPDOWNLIST: choose only).
  HWND ComboBox(int id, const DesignRect& rect, const std::vector<std::string>& items,
                DWORD kind = CBS_DROPDOWN | CBS_AUTOHSCROLL);
  struct PreviewControls {
    HWND stamp = nullptr;
    HWND warning = nullptr;
    HWND fix = nullptr;
  };
  PreviewControls Preview(const char* caption, const char* fixCaption, int firstId,
                          const PreviewLayout& layout);
  void HotkeyControls();
  void PullHotkey();
  void PushHotkey();
  static void Show(const PreviewControls& controls, const PatternPreviewState& preview);
  // The controls' contents into the form's state, and back.
  void Pull();
  void Push();
  void Run(Handler handler);
  void PaintBand(HDC dc);

  TF_Setup& setup_;
  UniqueFont font_;
  UniqueFont titleFont_;
  UniqueBitmap band_;
  UniqueBrush bandBrush_;
  RECT imageRect_{};
  HWND label1_ = nullptr;
  HWND mainCombo_ = nullptr;
  HWND subCombo_ = nullptr;
  HWND listBox_ = nullptr;
  PreviewControls mainPreview_;
  PreviewControls subPreview_;
  std::vector<std::string> shownItems_;
  HWND hotkey_ = nullptr;
  HWND hotkeyNote_ = nullptr;
  HWND paste_ = nullptr;
  HWND stamp_ = nullptr;
  HWND startup_ = nullptr;
  // What the hotkey field was last given, as a value and as the form's text: the text follows
  // the field only once the user changed it, so that a stored spelling, or a Win combination
  // the field cannot show, stays as it is.
  std::uint16_t shownHotkeyValue_ = 0;
  std::string shownHotkeyText_;
};

void SetupWindow::OnCreate() {
  font_ = MakeFont(kGothic, 12, SHIFTJIS_CHARSET);
  titleFont_ = MakeFont(kGothic, 15, SHIFTJIS_CHARSET);
  imageRect_ = ScaledRect(kImage1);
  if (setup_.Image1.Picture) {
    band_ = BitmapFromRaster(*setup_.Image1.Picture, imageRect_.right - imageRect_.left,
                             imageRect_.bottom - imageRect_.top);
    bandBrush_.reset(CreatePatternBrush(band_.get()));
  }

  label1_ = AddAutoSizeLabel(setup_.Label1.Caption, kLabel1, kLabel1Rect, titleFont_.get());
  AddAutoSizeLabel(setup_.Label2.Caption, kLabel2, {5, 36, 53, 12}, font_.get());
  Button("&OK", kButton1, {86, 220, 75, 25});
  Button("ヘルプ(&H)", kButton2, {258, 220, 75, 25});
  mainCombo_ = ComboBox(kMainCombo, {68, 32, 268, 20}, setup_.M_CB.Items);
  Button("キャンセル(&C)", kButton3, {170, 220, 80, 25});
  subCombo_ = ComboBox(kSubCombo, {7, 64, 243, 20}, setup_.CB_Sub.Items);
  listBox_ = AddControl("LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                        WS_EX_CLIENTEDGE, kListBox1, {7, 86, 244, 124}, font_.get());
  SendMessageW(listBox_, LB_SETITEMHEIGHT, 0, Scale(kItemHeight));
  Button("追加(&A)", kButton4, {258, 89, 75, 27}, BS_DEFPUSHBUTTON);
  Button("削除(&D)", kButton5, {258, 122, 75, 25});
  Button("上へ(&U)", kButton6, {258, 153, 75, 25});
  Button("下へ(&D)", kButton7, {258, 184, 75, 25});
  mainPreview_ = Preview("メイン形式", "修正(&F)", kMainPreviewLabel, kMainPreviewLayout);
  subPreview_ = Preview("サブ形式", "修正(&X)", kSubPreviewLabel, kSubPreviewLayout);
  HotkeyControls();
  SendMessageW(Handle(), DM_SETDEFID, kButton4, 0);
  Push();
}

HWND SetupWindow::ComboBox(int id, const DesignRect& rect, const std::vector<std::string>& items,
                           DWORD kind) {
  DesignRect withList = rect;
  withList.height += kDropDownHeight;
  HWND combo =
      AddControl("COMBOBOX", "", kind | WS_VSCROLL | WS_TABSTOP, 0, id, withList, font_.get());
  SendMessageW(combo, CB_SETITEMHEIGHT, 0, Scale(kItemHeight));
  for (const std::string& item : items) AddString(combo, CB_ADDSTRING, item);
  return combo;
}

SetupWindow::PreviewControls SetupWindow::Preview(const char* caption, const char* fixCaption,
                                                  int firstId, const PreviewLayout& layout) {
  AddAutoSizeLabel(caption, firstId, layout.label, font_.get());
  PreviewControls controls;
  // Stamps and patterns are shown as they are: an "&" is no mnemonic there.
  controls.stamp = AddControl("STATIC", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_SUNKEN, 0,
                              firstId + 1, layout.stamp, font_.get());
  controls.warning =
      AddControl("STATIC", "", SS_LEFT | SS_NOPREFIX, 0, firstId + 2, layout.warning, font_.get());
  controls.fix = Button(fixCaption, firstId + 3, layout.fix);
  EnableWindow(controls.fix, FALSE);
  return controls;
}

void SetupWindow::HotkeyControls() {
  // Windows registers the hotkey control's class only when asked to; Wine has it ready.
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&classes);
  AddControl("STATIC", "", SS_ETCHEDHORZ, 0, kHotkeySeparator, kSeparator, nullptr);
  AddAutoSizeLabel("ホットキー", kHotkeyLabel, kHotkeyLabelRect, font_.get());
  hotkey_ = AddControl("msctls_hotkey32", "", WS_TABSTOP, 0, kHotkey, kHotkeyRect, font_.get());
  // A key alone, or with Shift alone, would fire while typing: the field adds Ctrl+Alt.
  SendMessageW(hotkey_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
               MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  Button("クリア(&L)", kHotkeyClear, kHotkeyClearRect);
  hotkeyNote_ =
      AddControl("STATIC", "", SS_LEFT | SS_NOPREFIX, 0, kHotkeyNote, kHotkeyNoteRect, font_.get());
  paste_ = Button("貼り付けも行う", kPaste, kPasteRect, BS_AUTOCHECKBOX);
  AddAutoSizeLabel("使う形式", kStampLabel, kStampLabelRect, font_.get());
  stamp_ = ComboBox(kStamp, kStampRect, setup_.CB_Stamp.Items, CBS_DROPDOWNLIST);
  startup_ = Button("Windows の起動時に実行", kStartup, kStartupRect, BS_AUTOCHECKBOX);
}

void SetupWindow::PullHotkey() {
  const auto value = static_cast<std::uint16_t>(SendMessageW(hotkey_, HKM_GETHOTKEY, 0, 0));
  if (value != shownHotkeyValue_) {
    setup_.HK_Key.Text = HotkeyControlText(value);
    shownHotkeyValue_ = value;
    shownHotkeyText_ = setup_.HK_Key.Text;
  }
  setup_.CB_Paste.Checked = SendMessageW(paste_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  setup_.CB_Startup.Checked = SendMessageW(startup_, BM_GETCHECK, 0, 0) == BST_CHECKED;
  const LRESULT stamp = SendMessageW(stamp_, CB_GETCURSEL, 0, 0);
  setup_.CB_Stamp.ItemIndex = stamp == CB_ERR ? -1 : static_cast<int>(stamp);
}

void SetupWindow::PushHotkey() {
  if (setup_.HK_Key.Text != shownHotkeyText_) {
    const std::optional<KeyCombination> combination =
        ParseKeyCombination(setup_.HK_Key.Text).combination;
    shownHotkeyValue_ = combination ? HotkeyControlValue(*combination).value_or(0) : 0;
    shownHotkeyText_ = setup_.HK_Key.Text;
    SendMessageW(hotkey_, HKM_SETHOTKEY, shownHotkeyValue_, 0);
  }
  ShowText(hotkeyNote_, setup_.L_HotkeyNote.Caption);
  SetCheck(paste_, setup_.CB_Paste.Checked);
  SetCheck(startup_, setup_.CB_Startup.Checked);
  if (SendMessageW(stamp_, CB_GETCURSEL, 0, 0) != setup_.CB_Stamp.ItemIndex) {
    SendMessageW(stamp_, CB_SETCURSEL, static_cast<WPARAM>(setup_.CB_Stamp.ItemIndex), 0);
  }
}

// Only what changed is set: the timer refreshes every second, and a static control that is
// given its text again is drawn again.
void SetupWindow::Show(const PreviewControls& controls, const PatternPreviewState& preview) {
  ShowText(controls.stamp, preview.Stamp);
  ShowText(controls.warning, preview.Warning);
  const BOOL fixable = preview.Fix.has_value();
  if ((IsWindowEnabled(controls.fix) != FALSE) != (fixable != FALSE)) {
    EnableWindow(controls.fix, fixable);
  }
}

void SetupWindow::Pull() {
  for (auto [box, state] :
       {std::pair{mainCombo_, &setup_.M_CB}, std::pair{subCombo_, &setup_.CB_Sub}}) {
    Cp932Text text = WindowText(box);
    state->Text = std::move(text.bytes);
    state->Unrepresentable = std::move(text.lost);
  }
  const LRESULT selected = SendMessageW(listBox_, LB_GETCURSEL, 0, 0);
  setup_.ListBox1.ItemIndex = selected == LB_ERR ? -1 : static_cast<int>(selected);
  PullHotkey();
}

void SetupWindow::Push() {
  // A box that holds what the code page lacks keeps it: its "?" form would replace the text.
  for (auto [box, state] :
       {std::pair{mainCombo_, &setup_.M_CB}, std::pair{subCombo_, &setup_.CB_Sub}}) {
    if (state->Unrepresentable.empty()) ShowText(box, state->Text);
  }
  if (shownItems_ != setup_.ListBox1.Items) {
    SendMessageW(listBox_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(listBox_, LB_RESETCONTENT, 0, 0);
    for (const std::string& item : setup_.ListBox1.Items) AddString(listBox_, LB_ADDSTRING, item);
    SendMessageW(listBox_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(listBox_, nullptr, TRUE);
    shownItems_ = setup_.ListBox1.Items;
  }
  SendMessageW(listBox_, LB_SETCURSEL, static_cast<WPARAM>(setup_.ListBox1.ItemIndex), 0);
  Show(mainPreview_, setup_.MainPreview);
  Show(subPreview_, setup_.SubPreview);
  PushHotkey();
}

void SetupWindow::Run(Handler handler) {
  Pull();
  try {
    (setup_.*handler)(&setup_);
  } catch (...) {
    Push();  // the controls keep showing the user's edits
    throw;
  }
  Push();
}

void SetupWindow::PaintBand(HDC dc) {
  if (!bandBrush_) return;
  SetBrushOrgEx(dc, imageRect_.left, imageRect_.top, nullptr);
  FillRect(dc, &imageRect_, bandBrush_.get());
}

bool SetupWindow::OnMessage(UINT message, WPARAM wParam, LPARAM lParam, INT_PTR& result) {
  switch (message) {
    case WM_COMMAND: {
      if (LOWORD(wParam) == kMainCombo || LOWORD(wParam) == kSubCombo) {
        if (HIWORD(wParam) == CBN_SELCHANGE) PostMessageW(Handle(), kPatternChosen, 0, 0);
      }
      const auto handler = CommandHandler(kCommands, wParam);
      if (handler == nullptr) return false;
      Run(handler);
      // A fix button goes grey with its fix applied; the focus goes back to its pattern box.
      if (LOWORD(wParam) == kMainFix || LOWORD(wParam) == kSubFix) {
        HWND box = LOWORD(wParam) == kMainFix ? mainCombo_ : subCombo_;
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(box), TRUE);
      }
      // Cleared, the field takes the keys of the next combination.
      if (LOWORD(wParam) == kHotkeyClear) {
        SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(hotkey_), TRUE);
      }
      return true;
    }
    case kPatternChosen:
      Run(&TF_Setup::PatternChange);
      return true;
    case WM_TIMER:
      if (wParam != kPreviewTimer) return false;
      Run(&TF_Setup::PatternChange);
      // The hotkey field's notes follow it here too, should it not tell its changes.
      Run(&TF_Setup::HotkeyChange);
      return true;
    case WM_PAINT: {
      PAINTSTRUCT paint;
      HDC dc = BeginPaint(Handle(), &paint);
      PaintBand(dc);
      EndPaint(Handle(), &paint);
      return true;
    }
    case WM_CTLCOLORSTATIC: {
      if (reinterpret_cast<HWND>(lParam) != label1_ || !bandBrush_) return false;
      // The label is transparent: its background is the part of the band beneath it.
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkMode(dc, TRANSPARENT);
      const int bandWidth = imageRect_.right - imageRect_.left;
      const int bandHeight = imageRect_.bottom - imageRect_.top;
      const RECT label1 = ScaledRect(kLabel1Rect);
      SetBrushOrgEx(dc, Modulo(imageRect_.left - label1.left, bandWidth),
                    Modulo(imageRect_.top - label1.top, bandHeight), nullptr);
      result = reinterpret_cast<INT_PTR>(bandBrush_.get());
      return true;
    }
    default:
      return false;
  }
}

}  // namespace

TF_Setup* CreateSetupDialog(Component* owner, SetupServices services, MessageLoop& loop,
                            HWND ownerWindow) {
  Application& application = services.application;
  std::unique_ptr<TF_Setup> form(new TF_Setup(owner, std::move(services)));
  form->SetView(std::make_unique<SetupWindow>(*form, application, loop, ownerWindow));
  return form.release();
}

}  // namespace koyomaru
