#include "dialogs/setup.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/ascii.h"
#include "base/errors.h"
#include "calendar/fiscal_year.h"
#include "days/own_closed_days.h"
#include "dialogs/day_choice.h"
#include "dialogs/header_band.h"
#include "dialogs/item_options.h"
#include "dialogs/setup_presets.h"
#include "hotkey/key_combination.h"
#include "hotkey/stamp_keys.h"
#include "settings/stamp_item_style.h"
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

constexpr TF_Setup::OptionBoxes kMainOptions{&TF_Setup::CB_MainDigits, &TF_Setup::CB_MainGannen,
                                             &TF_Setup::CB_MainFiscal};
constexpr TF_Setup::OptionBoxes kSubOptions{&TF_Setup::CB_SubDigits, &TF_Setup::CB_SubGannen,
                                            &TF_Setup::CB_SubFiscal};
constexpr int kMonths = 12;

// The fiscal start month box's choice for a stored value: April for one that names no month.
int FiscalStartChoiceOf(std::string_view stored) {
  return FiscalYearStartNamed(stored).value_or(kDefaultFiscalYearStart) - 1;
}

// An item as the dialog names it: 0 the main item, n sub item n.
std::string ItemName(std::size_t item) {
  return item == 0 ? std::string("メイン形式") : "サブ形式 " + std::to_string(item) + " ";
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
  for (const DigitChoice& choice : kDigitChoices) {
    CB_MainDigits.Items.emplace_back(choice.name);
    CB_SubDigits.Items.emplace_back(choice.name);
  }
  CB_MainDigits.ItemIndex = 0;
  CB_SubDigits.ItemIndex = 0;
  for (int month = 1; month <= kMonths; ++month) {
    CB_FiscalStart.Items.push_back(std::to_string(month) + "月");
  }
  CB_FiscalStart.ItemIndex = kDefaultFiscalYearStart - 1;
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
  settingsPath_ = services_.settingsPath();
  settings_.emplace(services_.profiles, settingsPath_);
  // The list holds what the menu shows, so that OK gives back every sub item it had.
  shown_ = {ReadStampSettings(*settings_), ReadHolidaySettings(*settings_),
            ReadHotkeySettings(*settings_), ReadCalendarSettings(*settings_),
            services_.startup != nullptr && services_.startup->Registered()};
  M_CB.Text = shown_.stamps.main.pattern;
  M_CB.Unrepresentable.clear();
  ListBox1.Items = shown_.stamps.subs;
  shownMainDayText_ = DayTextOf(shown_.stamps.main.offset);
  CB_MainDay.Text = shownMainDayText_;
  CB_MainDay.Unrepresentable.clear();
  ShowOptions(shown_.stamps.main, kMainOptions);
  shownFiscalStartChoice_ = FiscalStartChoiceOf(shown_.calendar.fiscalYearStart);
  CB_FiscalStart.ItemIndex = shownFiscalStartChoice_;
  E_Closed = {shown_.holidays.closed, {}};
  E_HolidayFile = {shown_.holidays.file, {}};
  HK_Key.Text = shown_.hotkey.key;
  CB_Paste.Checked = shown_.hotkey.paste;
  CB_Stamp.ItemIndex = shown_.hotkey.stamp;
  CB_Startup.Checked = shown_.startup;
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
  std::string mainOffset = shown_.stamps.main.offset;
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
  if (const ParsedOwnClosedDays closed = ParseOwnClosedDays(E_Closed.Text); !closed.error.empty()) {
    services_.application.MessageBox("休業日を保存できません: " + closed.error, "エラー",
                                     kWarningBox);
    return;
  }
  // One save for everything OK writes: a refusal, or another program holding the file, leaves
  // the file wholly as it was and the dialog open with the edits, for OK again. Each key is
  // written only where the user changed it from what the showing read, so OK without a change
  // leaves the file as it was, byte for byte.
  SettingsChanges changes;
  // What no box shows stays as the showing read it.
  StampItem main = shown_.stamps.main;
  main.pattern = M_CB.Text;
  main.offset = std::move(mainOffset);
  TakeOptions(main, shown_.stamps.main.digits, kMainOptions);
  const StampSettings stamps{std::move(main), ListBox1.Items};
  HotkeySettings wanted = shown_.hotkey;
  // The same combination keeps the file's own spelling (alt+ctrl+d stays as it is).
  if (!hotkey.combination ||
      hotkey.combination != ParseKeyCombination(shown_.hotkey.key).combination) {
    wanted.key = hotkey.combination ? FormatKeyCombination(*hotkey.combination) : "";
  }
  wanted.paste = CB_Paste.Checked;
  if (CB_Stamp.ItemIndex >= 0 && CB_Stamp.ItemIndex <= kMaxHotkeyStamp) {
    wanted.stamp = CB_Stamp.ItemIndex;
  }
  // Two items on one key: only one of them would work, and the user would not know which. One
  // the file held already, written by hand, is the file's: OK saves what the user changed.
  const std::vector<KeyClash> held = DecideStampKeys(shown_.stamps, shown_.hotkey).clashes;
  for (const KeyClash& clash : DecideStampKeys(stamps, wanted).clashes) {
    if (std::any_of(held.begin(), held.end(), [&clash](const KeyClash& known) {
          return known.combination == clash.combination;
        })) {
      continue;
    }
    services_.application.MessageBox(
        ItemName(clash.earlier) + "と" + ItemName(clash.later) + "に同じホットキー " +
            FormatKeyCombination(clash.combination) + " は使えません。どちらかを変えてください。",
        "エラー", kWarningBox);
    return;
  }
  AddStampSettings(changes, stamps, shown_.stamps, *settings_);
  AddHolidaySettings(changes, {E_HolidayFile.Text, E_Closed.Text}, shown_.holidays);
  CalendarSettings calendar = shown_.calendar;
  if (CB_FiscalStart.ItemIndex != shownFiscalStartChoice_) {
    // April is what no key means.
    const int month = FiscalYearStart();
    calendar.fiscalYearStart = month == kDefaultFiscalYearStart ? "" : std::to_string(month);
  }
  AddCalendarSettings(changes, calendar, shown_.calendar);
  AddHotkeySettings(changes, wanted, shown_.hotkey);
  settings_->Write(changes);
  Button1.Tag = 1;
  // The Run value only when the box changed: one the user switched off in Task Manager, or one
  // that carries arguments, stays as it is.
  if (CB_Startup.Checked != shown_.startup) ApplyStartup();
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

std::optional<StampItem> TF_Setup::TypedSubItem(const char* refusal) {
  if (!CB_Sub.Unrepresentable.empty()) {
    services_.application.MessageBox(
        std::string(refusal) + UnrepresentableMessage(CB_Sub.Unrepresentable), "エラー",
        kWarningBox);
    return std::nullopt;
  }
  // What no box shows comes from the entry last chosen, as an untouched day does.
  StampItem item = shownSub_;
  item.pattern = CB_Sub.Text;
  TakeOptions(item, shownSub_.digits, kSubOptions);
  // An untouched day box gives back the entry's own text.
  if (CB_SubDay.Text == shownSubDayText_) return item;
  TypedDay typed = OffsetOfTyped(CB_SubDay.Text);
  if (!typed.error.empty()) {
    services_.application.MessageBox(std::string(refusal) + typed.error, "エラー", kWarningBox);
    return std::nullopt;
  }
  item.offset = std::move(typed.offset);
  return item;
}

void TF_Setup::Button4Click(Component*) {
  if (!CB_Sub.Unrepresentable.empty() ||
      (ListBox1.Items.size() < kMaxSubPatterns && !CB_Sub.Text.empty())) {
    if (std::optional<StampItem> item = TypedSubItem("サブ形式を追加できません: ")) {
      // A new item is a copy of the entry last chosen in what no box shows, but a key copies
      // one stamp: the new item has none of its own.
      item->hotkey.clear();
      ListBox1.Items.push_back(std::move(*item));
    }
  } else if (ListBox1.Items.size() >= kMaxSubPatterns) {
    services_.application.MessageBox("11個以上のアイテムを追加することは出来ません。", "エラー",
                                     kWarningBox);
  } else {
    services_.application.MessageBox("何か文字を入力して下さい", "エラー", kWarningBox);
  }
}

void TF_Setup::B_ChangeClick(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) {
    services_.application.MessageBox("変更するサブ形式を一覧から選んで下さい", "エラー",
                                     kWarningBox);
  } else if (CB_Sub.Text.empty() && CB_Sub.Unrepresentable.empty()) {
    services_.application.MessageBox("何か文字を入力して下さい", "エラー", kWarningBox);
  } else if (std::optional<StampItem> item = TypedSubItem("サブ形式を変更できません: ")) {
    ListBox1.Items[static_cast<std::size_t>(i)] = std::move(*item);
    shownSub_ = ListBox1.Items[static_cast<std::size_t>(i)];
    shownSubDayText_ = CB_SubDay.Text;
  }
}

void TF_Setup::MoveHotkeyStamp(int from, int to) {
  const int stamp = CB_Stamp.ItemIndex;
  if (stamp == from + 1) {
    CB_Stamp.ItemIndex = to + 1;
  } else if (stamp == to + 1) {
    CB_Stamp.ItemIndex = from + 1;
  }
}

void TF_Setup::Button5Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  ListBox1.Items.erase(ListBox1.Items.begin() + i);
  ListBox1.ItemIndex = -1;
  // The hotkey's stamp is the item, not its place: it moves up with the entries below, and
  // goes with its entry.
  const int stamp = CB_Stamp.ItemIndex;
  if (stamp == i + 1) {
    CB_Stamp.ItemIndex = 0;
    HK_Key.Text.clear();
    HotkeyChange(this);
  } else if (stamp > i + 1) {
    CB_Stamp.ItemIndex = stamp - 1;
  }
}

void TF_Setup::Button6Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i <= 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  std::swap(ListBox1.Items[i], ListBox1.Items[i - 1]);
  MoveHotkeyStamp(i, i - 1);
  ListBox1.ItemIndex = i - 1;
}

void TF_Setup::Button7Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size()) - 1) return;
  std::swap(ListBox1.Items[i], ListBox1.Items[i + 1]);
  MoveHotkeyStamp(i, i + 1);
  ListBox1.ItemIndex = i + 1;
}

void TF_Setup::ListBox1Click(Component*) {
  const int i = ListBox1.ItemIndex;
  if (i < 0 || i >= static_cast<int>(ListBox1.Items.size())) return;
  const StampItem& item = ListBox1.Items[static_cast<std::size_t>(i)];
  CB_Sub.Text = item.pattern;
  CB_Sub.Unrepresentable.clear();
  shownSub_ = item;
  shownSubDayText_ = DayTextOf(item.offset);
  CB_SubDay.Text = shownSubDayText_;
  CB_SubDay.Unrepresentable.clear();
  ShowOptions(item, kSubOptions);
  PatternChange(this);
}

void TF_Setup::PatternChange(Component*) {
  // The note under the holiday boxes follows them even where there are no previews.
  Calendar();
  L_HolidayNote.Caption = HolidayNote();
  if (!services_.checkPattern || !services_.now) return;
  const Moment now = services_.now();
  StampItem main;
  TakeOptions(main, shown_.stamps.main.digits, kMainOptions);
  StampItem sub;
  TakeOptions(sub, shownSub_.digits, kSubOptions);
  MainPreview =
      DayPreview(M_CB.Text, CB_MainDay.Text, StyleOf(main, FiscalYearStart()), mainDay_, now);
  SubPreview =
      DayPreview(CB_Sub.Text, CB_SubDay.Text, StyleOf(sub, FiscalYearStart()), subDay_, now);
  // After the pattern's own traps, which come with their fixes.
  for (auto [preview, note] :
       {std::pair{&MainPreview, DigitsNote(shown_.stamps.main.digits, kMainOptions)},
        std::pair{&SubPreview, DigitsNote(shownSub_.digits, kSubOptions)}}) {
    if (preview->Warning.empty() && !note.empty()) preview->Warning = "※" + note;
  }
  // Before any trap of the pattern: a "?" in the stamp is no trap the user set.
  for (auto [box, preview] : {std::pair{&M_CB, &MainPreview}, std::pair{&CB_Sub, &SubPreview}}) {
    if (box->Unrepresentable.empty()) continue;
    preview->Warning = "※" + UnrepresentableMessage(box->Unrepresentable);
    preview->Fix.reset();
  }
}

PatternPreviewState TF_Setup::DayPreview(const std::string& pattern, const std::string& dayText,
                                         const StampStyle& style, StampDay& day, Moment now) {
  day.Set(dayText);
  std::string error;
  // The fiscal steps count from the month the dialog's box shows, as the stamp's years do.
  const std::optional<Moment> moment = day.Shift(now, Calendar(), style.fiscalYearStart, error);
  if (!moment) {
    // No stamp rather than today's: the day is what is wrong, and the warning says why.
    return PatternPreviewState{{}, "※" + error, std::nullopt};
  }
  PatternPreviewState preview = PreviewOf(services_.checkPattern(pattern, *moment, style));
  if (!day.IsToday() && day.Name() != kTodayName) {
    preview.Stamp += kDaySeparator;
    preview.Stamp += day.Name();
  }
  return preview;
}

const HolidayCalendar& TF_Setup::Calendar() {
  const HolidaySettings wanted{E_HolidayFile.Text, E_Closed.Text};
  if (!calendar_ || wanted != calendarFor_) {
    calendar_ = LoadHolidayCalendar(wanted, settingsPath_.parent_path());
    calendarFor_ = wanted;
  }
  return calendar_->calendar;
}

std::string TF_Setup::HolidayNote() const {
  if (calendar_ && !calendar_->findings.empty()) return "※" + calendar_->findings.front();
  if (CB_FiscalStart.ItemIndex != shownFiscalStartChoice_) return {};
  const std::string& stored = shown_.calendar.fiscalYearStart;
  if (FiscalYearStartNamed(stored)) return {};
  return "※年度始めの月「" + stored + "」は使えません（4月で数えます）";
}

int TF_Setup::FiscalYearStart() const {
  const int choice = CB_FiscalStart.ItemIndex;
  return choice >= 0 && choice < kMonths ? choice + 1 : kDefaultFiscalYearStart;
}

void TF_Setup::ShowOptions(const StampItem& item, const OptionBoxes& boxes) {
  (this->*boxes.digits).ItemIndex = DigitChoiceOf(item.digits);
  (this->*boxes.gannen).Checked = item.gannen;
  (this->*boxes.fiscalYear).Checked = item.fiscalYear;
}

void TF_Setup::TakeOptions(StampItem& item, const std::string& shownDigits,
                           const OptionBoxes& boxes) const {
  const int choice = (this->*boxes.digits).ItemIndex;
  if (choice == DigitChoiceOf(shownDigits) || choice < 0 ||
      choice >= static_cast<int>(kDigitChoices.size())) {
    item.digits = shownDigits;
  } else {
    item.digits = DigitStyleName(kDigitChoices[static_cast<std::size_t>(choice)].style);
  }
  item.gannen = (this->*boxes.gannen).Checked;
  item.fiscalYear = (this->*boxes.fiscalYear).Checked;
}

std::string TF_Setup::DigitsNote(const std::string& shownDigits, const OptionBoxes& boxes) const {
  if ((this->*boxes.digits).ItemIndex != DigitChoiceOf(shownDigits)) return {};
  return DigitsFinding(shownDigits);
}

std::vector<std::string> TF_Setup::ListLines() const {
  std::vector<std::string> lines;
  lines.reserve(ListBox1.Items.size());
  for (const StampItem& item : ListBox1.Items) lines.push_back(ListLineOf(item));
  return lines;
}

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
