#include "dialogs/setup_win.h"

#include <commctrl.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/errors.h"
#include "base/scope_guard.h"
#include "base/wide_text_win.h"
#include "dialogs/band_bitmap_win.h"
#include "dialogs/dialog_window_win.h"
#include "dialogs/open_file_win.h"
#include "dialogs/setup_controls_win.h"
#include "hotkey/key_combination.h"

namespace koyomaru {

namespace {

// Sent to the dialog itself after a choice from a drop-down list: the edit field takes the
// chosen text only after its CBN_SELCHANGE has been handled.
constexpr UINT kPatternChosen = WM_APP + 1;
constexpr UINT_PTR kPreviewTimer = 1;
constexpr UINT kPreviewIntervalMs = 1000;

constexpr char kGothic[] = "ＭＳ Ｐゴシック";
constexpr int kDropDownHeight = 12 * 13;  // room for twelve items below the edit field
constexpr int kItemHeight = 12;

template <class... Ts>
struct Overloaded : Ts... {
  using Ts::operator()...;
};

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

// As the texts: a control given its state again is drawn again, so only a change is set.
void SetCheck(HWND box, bool checked) {
  const WPARAM state = checked ? BST_CHECKED : BST_UNCHECKED;
  if (static_cast<WPARAM>(SendMessageW(box, BM_GETCHECK, 0, 0)) != state) {
    SendMessageW(box, BM_SETCHECK, state, 0);
  }
}

void SetEnabled(HWND control, bool enabled) {
  if ((IsWindowEnabled(control) != FALSE) != enabled) EnableWindow(control, enabled);
}

int Modulo(int value, int divisor) {
  return divisor > 0 ? (value % divisor + divisor) % divisor : 0;
}

// A box's text into the form, with the characters the code page lacks named.
template <class TextState>
void PullText(HWND box, TextState& state) {
  Cp932Text text = WindowText(box);
  state.Text = std::move(text.bytes);
  state.Unrepresentable = std::move(text.lost);
}

// A box that holds what the code page lacks keeps it: its "?" form would replace the text.
template <class TextState>
void PushText(HWND box, const TextState& state) {
  if (state.Unrepresentable.empty()) ShowText(box, state.Text);
}

class SetupWindow : public DialogWindow {
 public:
  SetupWindow(TF_Setup& form, Application& application, MessageLoop& loop, HWND owner)
      : DialogWindow(form, application, loop, owner), setup_(form) {
    // No WS_CLIPCHILDREN: a group box draws only its frame and caption, and the dialog paints
    // what lies within it.
    Create(Frame{WS_POPUP | WS_CAPTION | DS_MODALFRAME, WS_EX_DLGMODALFRAME, " ", kSetupClientWidth,
                 kSetupClientHeight, false});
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

  // A control of the table and its window.
  struct Placed {
    const SetupControl* row;
    HWND window;
  };

  HWND MakeControl(const SetupControl& row);
  HWND TextCombo(const SetupControl& row, const std::vector<std::string>& items, DWORD kind);
  HWND Hotkey(const SetupControl& row);
  HWND WindowOf(int id) const;
  // The system's open-file dialog for the holidays file; the field takes what is chosen.
  void BrowseHolidayFile();
  void PullHotkey(HWND field);
  void PushHotkey(HWND field);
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
  std::vector<Placed> controls_;
  std::vector<std::string> shownItems_;
  // What the hotkey field was last given, as a value and as the form's text: the text follows
  // the field only once the user changed it, so that a stored spelling, or a Win combination
  // the field cannot show, stays as it is.
  std::uint16_t shownHotkeyValue_ = 0;
  std::string shownHotkeyText_;
  // True while Push fills the controls.
  bool filling_ = false;
};

void SetupWindow::OnCreate() {
  font_ = MakeFont(kGothic, 12, SHIFTJIS_CHARSET);
  titleFont_ = MakeFont(kGothic, 15, SHIFTJIS_CHARSET);
  imageRect_ = ScaledRect(kSetupBand);
  if (setup_.Image1.Picture) {
    band_ = BitmapFromRaster(*setup_.Image1.Picture, imageRect_.right - imageRect_.left,
                             imageRect_.bottom - imageRect_.top);
    bandBrush_.reset(CreatePatternBrush(band_.get()));
  }
  for (const SetupControl& row : SetupControls()) controls_.push_back({&row, MakeControl(row)});
  for (const Placed& placed : controls_) {
    if (placed.row->kind == ControlKind::kDefaultButton) {
      SendMessageW(Handle(), DM_SETDEFID, static_cast<WPARAM>(placed.row->id), 0);
    }
  }
  Push();
}

HWND SetupWindow::MakeControl(const SetupControl& row) {
  const auto button = [&](DWORD kind) {
    return AddControl("BUTTON", row.caption, kind | WS_TABSTOP, 0, row.id, row.place, font_.get());
  };
  // Stamps, patterns and findings are shown as they are: an "&" is no mnemonic there.
  const auto text = [&](DWORD kind) {
    return AddControl("STATIC", "", kind | SS_NOPREFIX, 0, row.id, row.place, font_.get());
  };
  switch (row.kind) {
    case ControlKind::kTitle:
      return AddAutoSizeLabel((setup_.*std::get<LabelState TF_Setup::*>(row.state)).Caption, row.id,
                              row.place, titleFont_.get());
    case ControlKind::kLabel: {
      const auto* state = std::get_if<LabelState TF_Setup::*>(&row.state);
      return AddAutoSizeLabel(state ? (setup_.**state).Caption : std::string(row.caption), row.id,
                              row.place, font_.get());
    }
    case ControlKind::kButton: {
      HWND made = button(BS_PUSHBUTTON);
      if (std::holds_alternative<PreviewPart>(row.state)) EnableWindow(made, FALSE);
      return made;
    }
    case ControlKind::kDefaultButton:
      return button(BS_DEFPUSHBUTTON);
    case ControlKind::kCheckBox:
      return button(BS_AUTOCHECKBOX);
    case ControlKind::kGroup:
      return AddControl("BUTTON", row.caption, BS_GROUPBOX, 0, row.id, row.place, font_.get());
    case ControlKind::kTextCombo:
      return TextCombo(row, (setup_.*std::get<ComboBoxState TF_Setup::*>(row.state)).Items,
                       CBS_DROPDOWN | CBS_AUTOHSCROLL);
    case ControlKind::kChoiceCombo:
      return TextCombo(row, (setup_.*std::get<ListBoxState TF_Setup::*>(row.state)).Items,
                       CBS_DROPDOWNLIST);
    case ControlKind::kStampList: {
      HWND list =
          AddControl("LISTBOX", "", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_TABSTOP,
                     WS_EX_CLIENTEDGE, row.id, row.place, font_.get());
      SendMessageW(list, LB_SETITEMHEIGHT, 0, Scale(kItemHeight));
      return list;
    }
    case ControlKind::kEdit:
      return AddControl("EDIT", "", ES_AUTOHSCROLL | WS_TABSTOP, WS_EX_CLIENTEDGE, row.id,
                        row.place, font_.get());
    case ControlKind::kStampView:
      return text(SS_LEFTNOWORDWRAP | SS_SUNKEN);
    case ControlKind::kNote:
      return text(SS_LEFT);
    case ControlKind::kHotkey:
      return Hotkey(row);
  }
  return nullptr;
}

HWND SetupWindow::TextCombo(const SetupControl& row, const std::vector<std::string>& items,
                            DWORD kind) {
  DesignRect withList = row.place;
  withList.height += kDropDownHeight;
  HWND combo =
      AddControl("COMBOBOX", "", kind | WS_VSCROLL | WS_TABSTOP, 0, row.id, withList, font_.get());
  SendMessageW(combo, CB_SETITEMHEIGHT, 0, Scale(kItemHeight));
  for (const std::string& item : items) AddString(combo, CB_ADDSTRING, item);
  return combo;
}

HWND SetupWindow::Hotkey(const SetupControl& row) {
  // Windows registers the hotkey control's class only when asked to; Wine has it ready.
  const INITCOMMONCONTROLSEX classes{sizeof(INITCOMMONCONTROLSEX), ICC_HOTKEY_CLASS};
  InitCommonControlsEx(&classes);
  HWND field = AddControl("msctls_hotkey32", "", WS_TABSTOP, 0, row.id, row.place, font_.get());
  // A key alone, or with Shift alone, would fire while typing: the field adds Ctrl+Alt.
  SendMessageW(field, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
               MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
  return field;
}

HWND SetupWindow::WindowOf(int id) const {
  for (const Placed& placed : controls_) {
    if (placed.row->id == id) return placed.window;
  }
  return nullptr;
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
  const std::optional<std::wstring> chosen = AskFileToOpen(Handle(), filter);
  if (!chosen) return;
  // Set as wide text: a path with characters the code page lacks is named under the field, as
  // a pattern's are, and never saved. Its change notice reads it back.
  for (const auto& [row, window] : controls_) {
    const auto* field = std::get_if<EditState TF_Setup::*>(&row->state);
    if (field != nullptr && *field == &TF_Setup::E_HolidayFile) {
      SetWindowTextW(window, chosen->c_str());
    }
  }
}

void SetupWindow::PullHotkey(HWND field) {
  const auto value = static_cast<std::uint16_t>(SendMessageW(field, HKM_GETHOTKEY, 0, 0));
  if (value != shownHotkeyValue_) {
    setup_.HK_Key.Text = HotkeyControlText(value);
    shownHotkeyValue_ = value;
    shownHotkeyText_ = setup_.HK_Key.Text;
  }
}

void SetupWindow::PushHotkey(HWND field) {
  if (setup_.HK_Key.Text == shownHotkeyText_) return;
  const std::optional<KeyCombination> combination =
      ParseKeyCombination(setup_.HK_Key.Text).combination;
  shownHotkeyValue_ = combination ? HotkeyControlValue(*combination).value_or(0) : 0;
  shownHotkeyText_ = setup_.HK_Key.Text;
  SendMessageW(field, HKM_SETHOTKEY, shownHotkeyValue_, 0);
}

void SetupWindow::Pull() {
  for (const auto& [row, window] : controls_) {
    std::visit(
        Overloaded{
            [&](ComboBoxState TF_Setup::*state) { PullText(window, setup_.*state); },
            [&](EditState TF_Setup::*state) { PullText(window, setup_.*state); },
            [&](CheckBoxState TF_Setup::*state) {
              (setup_.*state).Checked = SendMessageW(window, BM_GETCHECK, 0, 0) == BST_CHECKED;
            },
            [&](ListBoxState TF_Setup::*state) {
              const LRESULT chosen = SendMessageW(window, CB_GETCURSEL, 0, 0);
              (setup_.*state).ItemIndex = chosen == CB_ERR ? -1 : static_cast<int>(chosen);
            },
            [&](StampListState TF_Setup::*state) {
              const LRESULT selected = SendMessageW(window, LB_GETCURSEL, 0, 0);
              (setup_.*state).ItemIndex = selected == LB_ERR ? -1 : static_cast<int>(selected);
            },
            [&](HotkeyState TF_Setup::*) { PullHotkey(window); },
            // What the form shows the user, never edited.
            [](LabelState TF_Setup::*) {},
            [](PreviewPart) {},
            [](std::monostate) {},
        },
        row->state);
  }
}

void SetupWindow::Push() {
  // Setting a field's text makes it send its change notice at once, before the controls after
  // it have their state: read back then, their empty state would become the user's choice.
  filling_ = true;
  ScopeGuard filled([this] { filling_ = false; });
  for (const auto& [row, window] : controls_) {
    std::visit(
        Overloaded{
            [&](ComboBoxState TF_Setup::*state) { PushText(window, setup_.*state); },
            [&](EditState TF_Setup::*state) { PushText(window, setup_.*state); },
            [&](CheckBoxState TF_Setup::*state) { SetCheck(window, (setup_.*state).Checked); },
            [&](ListBoxState TF_Setup::*state) {
              const int index = (setup_.*state).ItemIndex;
              if (SendMessageW(window, CB_GETCURSEL, 0, 0) != index) {
                SendMessageW(window, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
              }
            },
            [&](StampListState TF_Setup::*state) {
              if (std::vector<std::string> lines = setup_.ListLines(); shownItems_ != lines) {
                SendMessageW(window, WM_SETREDRAW, FALSE, 0);
                SendMessageW(window, LB_RESETCONTENT, 0, 0);
                for (const std::string& line : lines) AddString(window, LB_ADDSTRING, line);
                SendMessageW(window, WM_SETREDRAW, TRUE, 0);
                InvalidateRect(window, nullptr, TRUE);
                shownItems_ = std::move(lines);
              }
              SendMessageW(window, LB_SETCURSEL, static_cast<WPARAM>((setup_.*state).ItemIndex), 0);
            },
            [&](HotkeyState TF_Setup::*) { PushHotkey(window); },
            [&](LabelState TF_Setup::*state) {
              if (row->kind == ControlKind::kNote) ShowText(window, (setup_.*state).Caption);
            },
            [&](PreviewPart part) {
              const PatternPreviewState& preview = setup_.*part.preview;
              switch (part.part) {
                case PreviewPart::kStamp:
                  ShowText(window, preview.Stamp);
                  break;
                case PreviewPart::kWarning:
                  ShowText(window, preview.Warning);
                  break;
                case PreviewPart::kFix:
                  SetEnabled(window, preview.Fix.has_value());
                  break;
              }
            },
            [](std::monostate) {},
        },
        row->state);
  }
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
      // A notice sent by the dialog's own filling is not the user's change.
      if (filling_) return true;
      const int id = LOWORD(wParam);
      const WORD code = HIWORD(wParam);
      if (id == kHolidayBrowseId && code == BN_CLICKED) {
        BrowseHolidayFile();
        return true;
      }
      for (const Placed& placed : controls_) {
        const SetupControl& row = *placed.row;
        if (row.id != id) continue;
        if (row.kind == ControlKind::kTextCombo && code == CBN_SELCHANGE) {
          PostMessageW(Handle(), kPatternChosen, 0, 0);
        }
        if (row.handler == nullptr || row.code != code) return false;
        Run(row.handler);
        if (row.focusAfter != 0) {
          SendMessageW(Handle(), WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(WindowOf(row.focusAfter)),
                       TRUE);
        }
        return true;
      }
      return false;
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
      const auto title = std::find_if(controls_.begin(), controls_.end(), [](const Placed& placed) {
        return placed.row->kind == ControlKind::kTitle;
      });
      if (title == controls_.end() || reinterpret_cast<HWND>(lParam) != title->window ||
          !bandBrush_) {
        return false;
      }
      // The label is transparent: its background is the part of the band beneath it.
      HDC dc = reinterpret_cast<HDC>(wParam);
      SetTextColor(dc, RGB(255, 255, 255));
      SetBkMode(dc, TRANSPARENT);
      const int bandWidth = imageRect_.right - imageRect_.left;
      const int bandHeight = imageRect_.bottom - imageRect_.top;
      const RECT label = ScaledRect(title->row->place);
      SetBrushOrgEx(dc, Modulo(imageRect_.left - label.left, bandWidth),
                    Modulo(imageRect_.top - label.top, bandHeight), nullptr);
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
