#include "dialogs/setup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ascii.h"
#include "base/errors.h"
#include "days/own_closed_days.h"
#include "dialogs/day_choice.h"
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

// Between a shifted stamp and the name of its day.
constexpr std::string_view kDaySeparator = " — ";
constexpr std::string_view kTodayName = "今日";

}  // namespace

TF_Setup::TF_Setup(Component* owner, SetupServices services)
    : TForm(owner), services_(std::move(services)) {
  SetName("F_Setup");
  for (std::string_view preset : kSetupPresets) {
    M_CB.Items.emplace_back(preset);
    CB_Sub.Items.emplace_back(preset);
  }
  for (std::string_view day : kDayChoices) {
    CB_MainDay.Items.emplace_back(day);
    CB_SubDay.Items.emplace_back(day);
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
  SubOffsets = std::move(stored.subOffsets);
  AlignOffsets();
  shownMainOffset_ = std::move(stored.mainOffset);
  shownMainDayText_ = DayTextOf(shownMainOffset_);
  CB_MainDay.Text = shownMainDayText_;
  CB_MainDay.Unrepresentable.clear();
  const HolidaySettings holidays = ReadHolidaySettings(*settings_);
  E_Closed = {holidays.closed, {}};
  E_HolidayFile = {holidays.file, {}};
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
  // As the hotkey: a day that is no expression, or closed days that do not parse, stop the save.
  std::string mainOffset = shownMainOffset_;
  if (CB_MainDay.Text != shownMainDayText_) {
    TypedDay typed = OffsetOfTyped(CB_MainDay.Text);
    if (!typed.error.empty()) {
      services_.application.MessageBox("メイン形式の日付を保存できません: " + typed.error, "エラー",
                                       kWarningBox);
      return;
    }
    mainOffset = std::move(typed.offset);
  }
  for (auto [box, what] :
       {std::pair{&E_Closed, "休業日"}, std::pair{&E_HolidayFile, "祝日ファイル"}}) {
    if (box->Unrepresentable.empty()) continue;
    services_.application.MessageBox(
        std::string(what) + "を保存できません: " + UnrepresentableMessage(box->Unrepresentable),
        "エラー", kWarningBox);
    return;
  }
  if (const ParsedOwnClosedDays closed = ParseOwnClosedDays(E_Closed.Text); !closed.days) {
    services_.application.MessageBox("休業日を保存できません: " + closed.error, "エラー",
                                     kWarningBox);
    return;
  }
  AlignOffsets();
  // One save for everything OK writes: a refusal, or another program holding the file, leaves
  // the file wholly as it was and the dialog open with the edits, for OK again.
  SettingsChanges changes;
  AddStampSettings(changes, {M_CB.Text, ListBox1.Items, mainOffset, SubOffsets}, *settings_);
  AddHolidaySettings(changes, {E_HolidayFile.Text, E_Closed.Text}, *settings_);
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
    TypedDay typed = OffsetOfTyped(CB_SubDay.Text);
    if (!typed.error.empty()) {
      services_.application.MessageBox("サブ形式を追加できません: " + typed.error, "エラー",
                                       kWarningBox);
      return;
    }
    AlignOffsets();
    ListBox1.Items.push_back(CB_Sub.Text);
    SubOffsets.push_back(std::move(typed.offset));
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
  AlignOffsets();
  ListBox1.Items.erase(ListBox1.Items.begin() + i);
  SubOffsets.erase(SubOffsets.begin() + i);
  ListBox1.ItemIndex = -1;
}

void TF_Setup::Button6Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i <= 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  AlignOffsets();
  std::swap(ListBox1.Items[i], ListBox1.Items[i - 1]);
  std::swap(SubOffsets[i], SubOffsets[i - 1]);
  ListBox1.ItemIndex = i - 1;
}

void TF_Setup::Button7Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size()) - 1) return;
  AlignOffsets();
  std::swap(ListBox1.Items[i], ListBox1.Items[i + 1]);
  std::swap(SubOffsets[i], SubOffsets[i + 1]);
  ListBox1.ItemIndex = i + 1;
}

void TF_Setup::ListBox1Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  AlignOffsets();
  CB_Sub.Text = ListBox1.Items[i];
  CB_Sub.Unrepresentable.clear();
  CB_SubDay.Text = DayTextOf(SubOffsets[i]);
  CB_SubDay.Unrepresentable.clear();
  PatternChange(this);
}

void TF_Setup::PatternChange(Component*) {
  // The note under the holiday boxes follows them even where there are no previews.
  Calendar();
  if (!services_.checkPattern || !services_.now) return;
  const Moment now = services_.now();
  MainPreview = DayPreview(M_CB.Text, CB_MainDay.Text, mainDay_, now);
  SubPreview = DayPreview(CB_Sub.Text, CB_SubDay.Text, subDay_, now);
  // Before any trap of the pattern: a "?" in the stamp is no trap the user set.
  for (auto [box, preview] : {std::pair{&M_CB, &MainPreview}, std::pair{&CB_Sub, &SubPreview}}) {
    if (box->Unrepresentable.empty()) continue;
    preview->Warning = "※" + UnrepresentableMessage(box->Unrepresentable);
    preview->Fix.reset();
  }
}

PatternPreviewState TF_Setup::DayPreview(const std::string& pattern, const std::string& dayText,
                                         StampDay& day, Moment now) {
  day.Set(dayText);
  std::string error;
  const std::optional<Moment> moment = day.Shift(now, Calendar(), error);
  if (!moment) {
    // No stamp rather than today's: the day is what is wrong, and the warning says why.
    return PatternPreviewState{{}, "※" + error, std::nullopt};
  }
  PatternPreviewState preview = PreviewOf(services_.checkPattern(pattern, *moment));
  if (!day.IsToday() && day.Name() != kTodayName) {
    preview.Stamp += kDaySeparator;
    preview.Stamp += day.Name();
  }
  return preview;
}

const HolidayCalendar& TF_Setup::Calendar() {
  const HolidaySettings wanted{E_HolidayFile.Text, E_Closed.Text};
  if (!calendar_ || wanted != calendarFor_) {
    const std::filesystem::path folder = SettingsPathFor(services_.executablePath()).parent_path();
    calendar_ = LoadHolidayCalendar(wanted, folder);
    calendarFor_ = wanted;
    L_HolidayNote.Caption =
        calendar_->findings.empty() ? std::string() : "※" + calendar_->findings.front();
  }
  return calendar_->calendar;
}

std::vector<std::string> TF_Setup::ListLines() const {
  std::vector<std::string> lines;
  lines.reserve(ListBox1.Items.size());
  for (std::size_t i = 0; i < ListBox1.Items.size(); ++i) {
    lines.push_back(ListLineOf(ListBox1.Items[i], i < SubOffsets.size() ? SubOffsets[i] : ""));
  }
  return lines;
}

void TF_Setup::AlignOffsets() { SubOffsets.resize(ListBox1.Items.size()); }

void TF_Setup::AddClosedDays(std::string_view item) {
  // A second click adds nothing: the range is there once.
  if (E_Closed.Text.find(item) != std::string::npos) return;
  if (!TrimBlanks(E_Closed.Text).empty()) E_Closed.Text += ",";
  E_Closed.Text += item;
  PatternChange(this);
}

void TF_Setup::NewYearClick(Component*) { AddClosedDays("12/29-1/3 年末年始"); }

void TF_Setup::BankClick(Component*) { AddClosedDays("12/31-1/3 銀行休業日"); }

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
