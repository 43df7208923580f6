#include "dialogs/setup.h"

#include <string>
#include <utility>

#include "base/errors.h"
#include "dialogs/header_band.h"
#include "dialogs/setup_presets.h"
#include "hotkey/key_combination.h"
#include "settings/stamp_settings.h"

namespace koyomaru {

namespace {

constexpr unsigned kWarningBox = kMbOk | kMbIconWarning;

// What the hotkey field cannot say itself: why a text names no combination, or the stored
// combination that it cannot show (the standard hotkey control knows no Win key).
std::string HotkeyNote(const std::string& text) {
  if (text.empty()) return {};
  const ParsedCombination parsed = ParseKeyCombination(text);
  if (!parsed.combination) return parsed.error;
  if (!HotkeyControlValue(*parsed.combination)) {
    return "設定中: " + FormatKeyCombination(*parsed.combination);
  }
  return {};
}

}  // namespace

TF_Setup::TF_Setup(Component* owner, SetupServices services)
    : TForm(owner), services_(std::move(services)) {
  SetName("F_Setup");
  for (std::string_view preset : kSetupPresets) {
    M_CB.Items.emplace_back(preset);
    CB_Sub.Items.emplace_back(preset);
  }
  CB_Stamp.Items.emplace_back("メイン形式");
  for (int number = 1; number <= kMaxHotkeyStamp; ++number) {
    CB_Stamp.Items.push_back("サブ形式 " + std::to_string(number));
  }
  FormCreate(this);
}

void TF_Setup::FormCreate(Component*) {
  Button1.Tag = 0;
  if (!Image1.Picture) Image1.Picture.emplace(Image1.Width, Image1.Height);
  PaintHeaderBand(*Image1.Picture);
}

void TF_Setup::FormShow() {
  ListBox1.Items.clear();
  ListBox1.ItemIndex = -1;
  M_CB.Text.clear();
  settings_.emplace(services_.profiles, SettingsPathFor(services_.executablePath()));
  // The list holds what the menu shows, so that OK gives back every sub pattern it had.
  StampSettings stored = ReadStampSettings(*settings_);
  M_CB.Text = std::move(stored.mainPattern);
  M_CB.Unrepresentable.clear();
  ListBox1.Items = std::move(stored.subPatterns);
  shownHotkey_ = ReadHotkeySettings(*settings_);
  HK_Key.Text = shownHotkey_.key;
  CB_Paste.Checked = shownHotkey_.paste;
  CB_Stamp.ItemIndex = shownHotkey_.stamp;
  CB_Startup.Checked = services_.startup != nullptr && services_.startup->Registered();
  PatternChange(this);
  HotkeyChange(this);
}

void TF_Setup::Button1Click(Component*) {
  // Without a showing there is no file to write to; OK can only be pressed while shown.
  if (!settings_) return;
  // A character the file cannot hold would be saved as "?": nothing is written instead.
  if (!M_CB.Unrepresentable.empty()) {
    services_.application.MessageBox(
        "メイン形式を保存できません: " + UnrepresentableMessage(M_CB.Unrepresentable), "エラー",
        kWarningBox);
    return;
  }
  // A hotkey text that names no combination stops the save before anything is written.
  const ParsedCombination hotkey = ParseKeyCombination(HK_Key.Text);
  if (!HK_Key.Text.empty() && !hotkey.combination) {
    services_.application.MessageBox("ホットキーを保存できません: " + hotkey.error, "エラー",
                                     kWarningBox);
    return;
  }
  // One save for everything OK writes: a refusal, or another program holding the file, leaves
  // the file wholly as it was and the dialog open with the edits, for OK again.
  SettingsChanges changes;
  AddStampSettings(changes, {M_CB.Text, ListBox1.Items}, *settings_);
  HotkeySettings wanted = shownHotkey_;
  wanted.key = hotkey.combination ? FormatKeyCombination(*hotkey.combination) : "";
  wanted.paste = CB_Paste.Checked;
  if (CB_Stamp.ItemIndex >= 0 && CB_Stamp.ItemIndex <= kMaxHotkeyStamp) {
    wanted.stamp = CB_Stamp.ItemIndex;
  }
  if (wanted != shownHotkey_) AddHotkeySettings(changes, wanted);
  settings_->Write(changes);
  Button1.Tag = 1;
  ApplyStartup();
  SetModalResult(kModalResultOk);
}

void TF_Setup::ApplyStartup() {
  if (services_.startup == nullptr) return;
  try {
    services_.startup->Apply(CB_Startup.Checked);
  } catch (const Exception& error) {
    // The settings file is written by now: the dialog closes as after any OK, and the user
    // learns that only the start-up entry is not as the box says.
    services_.application.MessageBox(error.what(), "エラー", kWarningBox);
  }
}

void TF_Setup::Button2Click(Component*) { services_.application.HelpCommand(kHelpFinder, 0); }

void TF_Setup::Button3Click(Component*) { SetModalResult(kModalResultCancel); }

void TF_Setup::Button4Click(Component*) {
  if (!CB_Sub.Unrepresentable.empty()) {
    services_.application.MessageBox(
        "サブ形式を追加できません: " + UnrepresentableMessage(CB_Sub.Unrepresentable), "エラー",
        kWarningBox);
  } else if (ListBox1.Items.size() < kMaxSubPatterns && !CB_Sub.Text.empty()) {
    ListBox1.Items.push_back(CB_Sub.Text);
  } else if (ListBox1.Items.size() >= kMaxSubPatterns) {
    services_.application.MessageBox("11個以上のアイテムを追加することは出来ません。", "エラー",
                                     kWarningBox);
  } else {
    services_.application.MessageBox("何か文字を入力して下さい", "エラー", kWarningBox);
  }
}

void TF_Setup::Button5Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  ListBox1.Items.erase(ListBox1.Items.begin() + i);
  ListBox1.ItemIndex = -1;
}

void TF_Setup::Button6Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i <= 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  std::swap(ListBox1.Items[i], ListBox1.Items[i - 1]);
  ListBox1.ItemIndex = i - 1;
}

void TF_Setup::Button7Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size()) - 1) return;
  std::swap(ListBox1.Items[i], ListBox1.Items[i + 1]);
  ListBox1.ItemIndex = i + 1;
}

void TF_Setup::ListBox1Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  CB_Sub.Text = ListBox1.Items[i];
  CB_Sub.Unrepresentable.clear();
  PatternChange(this);
}

void TF_Setup::PatternChange(Component*) {
  if (!services_.checkPattern) return;
  MainPreview = PreviewOf(services_.checkPattern(M_CB.Text));
  SubPreview = PreviewOf(services_.checkPattern(CB_Sub.Text));
  // Before any trap of the pattern: a "?" in the stamp is no trap the user set.
  for (auto [box, preview] : {std::pair{&M_CB, &MainPreview}, std::pair{&CB_Sub, &SubPreview}}) {
    if (box->Unrepresentable.empty()) continue;
    preview->Warning = "※" + UnrepresentableMessage(box->Unrepresentable);
    preview->Fix.reset();
  }
}

void TF_Setup::MainFixClick(Component*) {
  if (!MainPreview.Fix) return;
  M_CB.Text = *MainPreview.Fix;
  M_CB.Unrepresentable.clear();
  PatternChange(this);
}

void TF_Setup::SubFixClick(Component*) {
  if (!SubPreview.Fix) return;
  CB_Sub.Text = *SubPreview.Fix;
  CB_Sub.Unrepresentable.clear();
  PatternChange(this);
}

void TF_Setup::HotkeyChange(Component*) { L_HotkeyNote.Caption = HotkeyNote(HK_Key.Text); }

void TF_Setup::HotkeyClearClick(Component*) {
  HK_Key.Text.clear();
  HotkeyChange(this);
}

}  // namespace koyomaru
