#include "dialogs/setup_win.h"

#include <commctrl.h>
#include <commdlg.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "base/scope_guard.h"
#include "base/wide_text_win.h"
#include "dialogs/band_bitmap_win.h"
#include "dialogs/dialog_window_win.h"
#include "dialogs/setup_layout.h"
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
  kSubLabel,
  kSubPreviewLabel,
  kSubPreview,
  kSubWarning,
  kSubFix,
  kHotkeyGroup,
  kHotkeyLabel,
  kHotkey,
  kHotkeyClear,
  kHotkeyNote,
  kPaste,
  kStampLabel,
  kStamp,
  kStartup,
  kMainDayLabel,
  kMainDay,
  kSubDayLabel,
  kSubDay,
  kHolidayGroup,
  kClosedLabel,
  kClosed,
  kNewYear,
  kBank,
  kHolidayFileLabel,
  kHolidayFile,
  kHolidayBrowse,
  kHolidayNote,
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
    {kMainDay, CBN_EDITCHANGE, &TF_Setup::PatternChange},
    {kSubDay, CBN_EDITCHANGE, &TF_Setup::PatternChange},
    {kClosed, EN_CHANGE, &TF_Setup::PatternChange},
    {kHolidayFile, EN_CHANGE, &TF_Setup::PatternChange},
    {kNewYear, BN_CLICKED, &TF_Setup::NewYearClick},
    {kBank, BN_CLICKED, &TF_Setup::BankClick},
};

bool IsChoiceBox(WORD id) {
  return id == kMainCombo || id == kSubCombo || id == kMainDay || id == kSubDay;
}

// Sent to the dialog itself after a choice from a drop-down list: the edit field takes the
// chosen text only after its CBN_SELCHANGE has been handled.
constexpr UINT kPatternChosen = WM_APP + 1;
constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewIntervalMs = 1000;

constexpr char kGothic[] = "ＭＳ Ｐゴシック";
constexpr const SetupLayout& kLayout = kSetupLayout;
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
    // No WS_CLIPCHILDREN: a group box draws only its frame and caption, and the dialog paints
    // what lies within it.
    Create(Frame{WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_EX_DLGMODALFRAME, " ",
                 kLayout.clientWidth, kLayout.clientHeight, false});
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
  struct PreviewPlaces {
    DesignRect label, stamp, warning, fix;
  };
  PreviewControls Preview(const char* fixCaption, int firstId, const PreviewPlaces& places);
  void HotkeyControls();
  void DayControls();
  void HolidayControls();
  // The system's open-file dialog for the holidays file; the field takes what is chosen.
  void BrowseHolidayFile();
  HWND Edit(int id, const DesignRect& rect) {
    return AddControl("EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, id, rect,
                      font_.get());
  }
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
  HWND mainDay_ = nullptr;
  HWND subDay_ = nullptr;
  HWND closed_ = nullptr;
  HWND holidayFile_ = nullptr;
  HWND holidayNote_ = nullptr;
  // What the hotkey field was last given, as a value and as the form's text: the text follows
  // the field only once the user changed it, so that a stored spelling, or a Win combination
  // the field cannot show, stays as it is.
  std::uint16_t shownHotkeyValue_ = 0;
  std::string shownHotkeyText_;
};

void SetupWindow::OnCreate() {
  font_ = MakeFont(kGothic, 12, SHIFTJIS_CHARSET);
  titleFont_ = MakeFont(kGothic, 15, SHIFTJIS_CHARSET);
  imageRect_ = ScaledRect(kLayout.band);
  if (setup_.Image1.Picture) {
    band_ = BitmapFromRaster(*setup_.Image1.Picture, imageRect_.right - imageRect_.left,
                             imageRect_.bottom - imageRect_.top);
    bandBrush_.reset(CreatePatternBrush(band_.get()));
  }

  label1_ = AddAutoSizeLabel(setup_.Label1.Caption, kLabel1, kLayout.title, titleFont_.get());
  AddAutoSizeLabel(setup_.Label2.Caption, kLabel2, kLayout.mainLabel, font_.get());
  Button("&OK", kButton1, kLayout.ok);
  Button("ヘルプ(&H)", kButton2, kLayout.help);
  mainCombo_ = ComboBox(kMainCombo, kLayout.mainBox, setup_.M_CB.Items);
  Button("キャンセル(&C)", kButton3, kLayout.cancel);
  subCombo_ = ComboBox(kSubCombo, kLayout.subBox, setup_.CB_Sub.Items);
  listBox_ = AddControl("LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                        WS_EX_CLIENTEDGE, kListBox1, kLayout.list, font_.get());
  SendMessageW(listBox_, LB_SETITEMHEIGHT, 0, Scale(kItemHeight));
  Button("追加(&A)", kButton4, kLayout.add, BS_DEFPUSHBUTTON);
  Button("削除(&D)", kButton5, kLayout.remove);
  Button("上へ(&U)", kButton6, kLayout.up);
  Button("下へ(&D)", kButton7, kLayout.down);
  mainPreview_ =
      Preview("修正(&F)", kMainPreviewLabel,
              {kLayout.mainPreviewLabel, kLayout.mainStamp, kLayout.mainWarning, kLayout.mainFix});
  AddAutoSizeLabel("サブ形式", kSubLabel, kLayout.subLabel, font_.get());
  subPreview_ =
      Preview("修正(&X)", kSubPreviewLabel,
              {kLayout.subPreviewLabel, kLayout.subStamp, kLayout.subWarning, kLayout.subFix});
  HotkeyControls();
  DayControls();
  HolidayControls();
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

SetupWindow::PreviewControls SetupWindow::Preview(const char* fixCaption, int firstId,
                                                  const PreviewPlaces& places) {
  AddAutoSizeLabel("プレビュー", firstId, places.label, font_.get());
  PreviewControls controls;
  // Stamps and patterns are shown as they are: an "&" is no mnemonic there.
  controls.stamp = AddControl("STATIC", "", SS_LEFTNOWORDWRAP | SS_NOPREFIX | SS_SUNKEN, 0,
                              firstId + 1, places.stamp, font_.get());
  controls.warning =
      AddControl("STATIC", "", SS_LEFT | SS_NOPREFIX, 0, firstId + 2, places.warning, font_.get());
  controls.fix = Button(fixCaption, firstId + 3, places.fix);
  EnableWindow(controls.fix, FALSE);
  return controls;
}

void SetupWindow::HotkeyControls() {
  // Windows registers the hotkey control's class only when asked to; Wine has it ready.
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&classes);
  AddControl("BUTTON", "ホットキーと起動", BS_GROUPBOX, 0, kHotkeyGroup, kLayout.group,
             font_.get());
  AddAutoSizeLabel("ホットキー", kHotkeyLabel, kLayout.hotkeyLabel, font_.get());
  hotkey_ = AddControl("msctls_hotkey32", "", WS_TABSTOP, 0, kHotkey, kLayout.hotkey, font_.get());
  // A key alone, or with Shift alone, would fire while typing: the field adds Ctrl+Alt.
  SendMessageW(hotkey_, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
               MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  Button("クリア(&L)", kHotkeyClear, kLayout.hotkeyClear);
  hotkeyNote_ = AddControl("STATIC", "", SS_LEFT | SS_NOPREFIX, 0, kHotkeyNote, kLayout.hotkeyNote,
                           font_.get());
  paste_ = Button("貼り付けも行う", kPaste, kLayout.paste, BS_AUTOCHECKBOX);
  AddAutoSizeLabel("使う形式", kStampLabel, kLayout.stampLabel, font_.get());
  stamp_ = ComboBox(kStamp, kLayout.stamp, setup_.CB_Stamp.Items, CBS_DROPDOWNLIST);
  startup_ = Button("Windows の起動時に実行", kStartup, kLayout.startup, BS_AUTOCHECKBOX);
}

void SetupWindow::DayControls() {
  AddAutoSizeLabel("日付", kMainDayLabel, kLayout.mainDayLabel, font_.get());
  mainDay_ = ComboBox(kMainDay, kLayout.mainDay, setup_.CB_MainDay.Items);
  AddAutoSizeLabel("日付", kSubDayLabel, kLayout.subDayLabel, font_.get());
  subDay_ = ComboBox(kSubDay, kLayout.subDay, setup_.CB_SubDay.Items);
}

void SetupWindow::HolidayControls() {
  AddControl("BUTTON", "休業日と祝日", BS_GROUPBOX, 0, kHolidayGroup, kLayout.holidayGroup,
             font_.get());
  AddAutoSizeLabel("自社の休業日", kClosedLabel, kLayout.closedLabel, font_.get());
  closed_ = Edit(kClosed, kLayout.closed);
  Button("年末年始", kNewYear, kLayout.newYear);
  Button("銀行", kBank, kLayout.bank);
  AddAutoSizeLabel("祝日ファイル", kHolidayFileLabel, kLayout.holidayFileLabel, font_.get());
  holidayFile_ = Edit(kHolidayFile, kLayout.holidayFile);
  Button("参照(&R)...", kHolidayBrowse, kLayout.holidayBrowse);
  holidayNote_ = AddControl("STATIC", "", SS_LEFT | SS_NOPREFIX, 0, kHolidayNote,
                            kLayout.holidayNote, font_.get());
}

void SetupWindow::BrowseHolidayFile() {
  std::wstring filter = WideFromCp932("祝日の CSV (*.csv)");
  filter.push_back(L'\0');
  filter += L"*.csv";
  filter.push_back(L'\0');
  filter += WideFromCp932("すべてのファイル (*.*)");
  filter.push_back(L'\0');
  filter += L"*.*";
  filter.push_back(L'\0');
  std::wstring chosen(MAX_PATH * 4, L'\0');
  OPENFILENAMEW dialog{};
  dialog.lStructSize = sizeof dialog;
  dialog.hwndOwner = Handle();
  dialog.lpstrFilter = filter.c_str();
  dialog.lpstrFile = chosen.data();
  dialog.nMaxFile = static_cast<DWORD>(chosen.size());
  dialog.Flags = OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST | OFN_HIDEREADONLY | OFN_NOCHANGEDIR;
  if (!GetOpenFileNameW(&dialog)) return;
  // Set as wide text: a path with characters the code page lacks is named under the field, as
  // a pattern's are, and never saved.
  SetWindowTextW(holidayFile_, chosen.c_str());
  Run(&TF_Setup::PatternChange);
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
  for (auto [box, state] :
       {std::pair{mainDay_, &setup_.CB_MainDay}, std::pair{subDay_, &setup_.CB_SubDay}}) {
    Cp932Text text = WindowText(box);
    state->Text = std::move(text.bytes);
    state->Unrepresentable = std::move(text.lost);
  }
  for (auto [field, state] :
       {std::pair{closed_, &setup_.E_Closed}, std::pair{holidayFile_, &setup_.E_HolidayFile}}) {
    Cp932Text text = WindowText(field);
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
  for (auto [box, state] :
       {std::pair{mainDay_, &setup_.CB_MainDay}, std::pair{subDay_, &setup_.CB_SubDay}}) {
    if (state->Unrepresentable.empty()) ShowText(box, state->Text);
  }
  for (auto [field, state] :
       {std::pair{closed_, &setup_.E_Closed}, std::pair{holidayFile_, &setup_.E_HolidayFile}}) {
    if (state->Unrepresentable.empty()) ShowText(field, state->Text);
  }
  ShowText(holidayNote_, setup_.L_HolidayNote.Caption);
  if (std::vector<std::string> lines = setup_.ListLines(); shownItems_ != lines) {
    SendMessageW(listBox_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(listBox_, LB_RESETCONTENT, 0, 0);
    for (const std::string& line : lines) AddString(listBox_, LB_ADDSTRING, line);
    SendMessageW(listBox_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(listBox_, nullptr, TRUE);
    shownItems_ = std::move(lines);
  }
  SendMessageW(listBox_, LB_SETCURSEL, static_cast<WPARAM>(setup_.ListBox1.ItemIndex), 0);
  Show(mainPreview_, setup_.MainPreview);
  Show(subPreview_, setup_.SubPreview);
  PushHotkey();
}

void SetupWindow::Run(Handler handler) {
  Pull();
  // When the handler fails, the controls keep showing the user's edits.
  ScopeGuard pushAfterFailure([this] { Push(); });
  (setup_.*handler)(&setup_);
  pushAfterFailure.Dismiss();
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
      if (IsChoiceBox(LOWORD(wParam)) && HIWORD(wParam) == CBN_SELCHANGE) {
        PostMessageW(Handle(), kPatternChosen, 0, 0);
      }
      if (LOWORD(wParam) == kHolidayBrowse && HIWORD(wParam) == BN_CLICKED) {
        BrowseHolidayFile();
        return true;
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
      const RECT label1 = ScaledRect(kLayout.title);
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
