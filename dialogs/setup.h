#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "days/stamp_day.h"
#include "dialogs/controls.h"
#include "dialogs/pattern_preview.h"
#include "dialogs/raster.h"
#include "platform/application.h"
#include "platform/form.h"
#include "settings/calendar_settings.h"
#include "settings/hotkey_settings.h"
#include "settings/load_holiday_calendar.h"
#include "settings/profile_store.h"
#include "settings/settings_file.h"
#include "settings/stamp_item.h"
#include "settings/stamp_settings.h"
#include "startup/startup_entry.h"

namespace koyomaru {

// What the settings dialog is built from, with named fields: the application's boxes and help,
// the profile functions, and the settings file's path, asked at each showing (the main form
// works it out).
struct SetupServices {
  Application& application;
  ProfileStore& profiles;
  std::function<std::filesystem::path()> settingsPath;
  // Renders and checks what the pattern boxes hold; without it the previews stay empty.
  PatternChecker checkPattern;
  // Starting with Windows; without it the box stays unchecked and saving leaves it alone.
  StartupEntry* startup = nullptr;
  // The moment the previews count from; without it they stay empty.
  std::function<Moment()> now = {};
};

// The header band's picture: the image control's size and, once painted, its pixels.
struct ImageState {
  int Width = 336;
  int Height = 23;
  std::optional<Raster> Picture;
};

// The list of sub items: each entry a whole item, shown as its pattern and, unless it is today,
// its day, then its options; ItemIndex is -1 when no entry is selected.
struct StampListState {
  std::vector<StampItem> Items;
  int ItemIndex = -1;
};

// The settings dialog: the main pattern and the ordered list of up to ten sub patterns.
class TF_Setup : public TForm {
 public:
  // Runs FormCreate; the window is attached afterwards with SetView.
  TF_Setup(Component* owner, SetupServices services);

  ImageState Image1;
  LabelState Label1{"暦丸くん(爆)の設定"};
  LabelState Label2{"メイン形式"};
  // Its Tag is the settings-changed flag: 1 after a save, cleared by the stamp menu.
  ButtonState Button1;
  ComboBoxState M_CB;
  ComboBoxState CB_Sub;
  StampListState ListBox1;
  // Beside each pattern box: the day its stamp is of, a Japanese name or an expression as typed.
  ComboBoxState CB_MainDay;
  ComboBoxState CB_SubDay;
  // Beside each 日付 box, the item's options: how its numbers are written (an index of
  // kDigitChoices), 元年 for an era's first year and 年度 for the fiscal year.
  ListBoxState CB_MainDigits;
  CheckBoxState CB_MainGannen{};
  CheckBoxState CB_MainFiscal{};
  ListBoxState CB_SubDigits;
  CheckBoxState CB_SubGannen{};
  CheckBoxState CB_SubFiscal{};
  // Under M_CB and under CB_Sub: what the box's text gives now and its first trap.
  PatternPreviewState MainPreview;
  PatternPreviewState SubPreview;
  // Below the previews: the global hotkey, what it does, and starting with Windows.
  HotkeyState HK_Key;
  // Under the hotkey field: why its text is no combination, or one the field cannot show.
  LabelState L_HotkeyNote;
  CheckBoxState CB_Paste{};
  ListBoxState CB_Stamp;  // 0 the main stamp, n sub stamp n
  CheckBoxState CB_Startup{};
  // [Holidays]: the user's own closed days and the published list of public holidays, with
  // what stops either from being used.
  EditState E_Closed;
  EditState E_HolidayFile;
  // [Calendar]: the month the fiscal year starts in, 1月 to 12月 as indices 0 to 11.
  ListBoxState CB_FiscalStart;
  LabelState L_HolidayNote;

  void FormCreate(Component* sender);
  void FormShow() override;
  void Button1Click(Component* sender);
  void Button2Click(Component* sender);
  void Button3Click(Component* sender);
  void Button4Click(Component* sender);
  void Button5Click(Component* sender);
  void Button6Click(Component* sender);
  void Button7Click(Component* sender);
  // 変更: the selected entry takes the sub item's boxes, in its place.
  void B_ChangeClick(Component* sender);
  void ListBox1Click(Component* sender);
  // A box's text changed, or a second passed: the previews show the stamps of now.
  void PatternChange(Component* sender);
  // The fix buttons: the box takes the suggested pattern. Nothing is saved before OK.
  void MainFixClick(Component* sender);
  void SubFixClick(Component* sender);
  // The hotkey field changed, or its clear button was pressed.
  void HotkeyChange(Component* sender);
  void HotkeyClearClick(Component* sender);
  // The one-click closed days: 年末年始 (12/29-1/3) and the banks' (12/31-1/3).
  void NewYearClick(Component* sender);
  void BankClick(Component* sender);

  // What the list shows: each entry's pattern and, unless it is today, its day, then its options.
  std::vector<std::string> ListLines() const;

  // An item editor's option boxes.
  struct OptionBoxes {
    ListBoxState TF_Setup::*digits;
    CheckBoxState TF_Setup::*gannen;
    CheckBoxState TF_Setup::*fiscalYear;
  };

 private:
  // The sub item the boxes hold, or nothing after a box telling why not.
  std::optional<StampItem> TypedSubItem(const char* refusal);
  void ApplyStartup();
  // The hotkey's stamp follows its entry from list place `from` to `to`, as the entry there
  // takes the place it left.
  void MoveHotkeyStamp(int from, int to);
  void AddClosedDays(std::string_view item);
  // The calendar of what the holiday boxes hold now, made again only when they changed.
  const HolidayCalendar& Calendar();
  PatternPreviewState DayPreview(const std::string& pattern, const std::string& dayText,
                                 const StampStyle& style, StampDay& day, Moment now);
  void ShowOptions(const StampItem& item, const OptionBoxes& boxes);
  // The options the boxes hold into `item`; a 数字 box left on what it showed for
  // `shownDigits` keeps that spelling, one the program cannot use included.
  void TakeOptions(StampItem& item, const std::string& shownDigits, const OptionBoxes& boxes) const;
  // The finding of a 数字 box left on an unusable stored value; empty otherwise.
  std::string DigitsNote(const std::string& shownDigits, const OptionBoxes& boxes) const;
  int FiscalYearStart() const;
  // What stops the holiday boxes from being used, else a stored fiscal start month that the
  // box still shows in place of.
  std::string HolidayNote() const;

  SetupServices services_;
  // The file of the latest showing, which OK writes to.
  std::filesystem::path settingsPath_;
  std::optional<SettingsFile> settings_;
  // What the showing read. OK writes a key only where the user changed it from this, so what
  // the user left alone keeps the file's bytes (the hotkey its spelling), a key another program
  // changed meanwhile stays changed, and the Run value is not touched.
  struct ShownSettings {
    StampSettings stamps;
    HolidaySettings holidays;
    HotkeySettings hotkey;
    CalendarSettings calendar;
    bool startup = false;
  };
  ShownSettings shown_;
  // What the main 日付 box showed for the stored offset: an untouched box saves that offset.
  std::string shownMainDayText_;
  // As for the main item: the entry last chosen from the list, as stored, and the text its day
  // box showed.
  StampItem shownSub_;
  std::string shownSubDayText_;
  // The month choice the fiscal start box showed for the stored value.
  int shownFiscalStartChoice_ = 0;
  std::optional<LoadedHolidayCalendar> calendar_;
  HolidaySettings calendarFor_;
  StampDay mainDay_;
  StampDay subDay_;
};

}  // namespace koyomaru
