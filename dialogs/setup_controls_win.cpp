#include "dialogs/setup_controls_win.h"

#include <commctrl.h>

namespace koyomaru {
namespace {

// The ids an item editor takes, with room for another option.
constexpr int kEditorIds = 12;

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
  kChange,
  kButton5,
  kButton6,
  kButton7,
  kMainEditor,  // each item editor takes kEditorIds from here
  kSubEditor = kMainEditor + kEditorIds,
  kSubLabel = kSubEditor + kEditorIds,
  kHotkeyGroup,
  kHotkeyLabel,
  kHotkey,
  kHotkeyClear,
  kHotkeyNote,
  kPaste,
  kStampLabel,
  kStamp,
  kStartup,
  kHolidayGroup,
  kClosedLabel,
  kClosed,
  kNewYear,
  kBank,
  kHolidayFileLabel,
  kHolidayFile,
  kFiscalStartLabel,
  kFiscalStart,
  kHolidayNote,
};
static_assert(kHolidayNote < kHolidayBrowseId);

// One item's editor below its pattern box: its day and options, the stamp they give now, what
// is wrong with them in full and the fix for it. The main item and a sub item have the same one.
struct ItemEditor {
  int firstId;
  int top;  // of the pattern box
  int patternBox;
  ComboBoxState TF_Setup::*day;
  TF_Setup::OptionBoxes options;
  PatternPreviewState TF_Setup::*preview;
  const char* fixCaption;
  void (TF_Setup::*fix)(Component*);
};

void AddItemEditor(std::vector<SetupControl>& rows, const ItemEditor& editor) {
  const int id = editor.firstId;
  const int top = editor.top;
  rows.push_back({id, ControlKind::kLabel, {5, top + 28, 60, 12}, "日付"});
  // The day box is as wide as its longest offered day, 月末営業日, which leaves the row's rest to
  // the options.
  rows.push_back({id + 1,
                  ControlKind::kTextCombo,
                  {68, top + 24, 84, 20},
                  "",
                  editor.day,
                  CBN_EDITCHANGE,
                  &TF_Setup::PatternChange});
  rows.push_back({id + 6, ControlKind::kLabel, {158, top + 28, 24, 12}, "数字"});
  rows.push_back({id + 7,
                  ControlKind::kChoiceCombo,
                  {184, top + 24, 62, 20},
                  "",
                  editor.options.digits,
                  CBN_SELCHANGE,
                  &TF_Setup::PatternChange});
  // Check boxes lower than the day box: the fix button below starts under them.
  rows.push_back({id + 8,
                  ControlKind::kCheckBox,
                  {251, top + 25, 41, 15},
                  "元年",
                  editor.options.gannen,
                  BN_CLICKED,
                  &TF_Setup::PatternChange});
  rows.push_back({id + 9,
                  ControlKind::kCheckBox,
                  {295, top + 25, 41, 15},
                  "年度",
                  editor.options.fiscalYear,
                  BN_CLICKED,
                  &TF_Setup::PatternChange});
  rows.push_back({id + 2, ControlKind::kLabel, {5, top + 50, 60, 12}, "プレビュー"});
  rows.push_back({id + 3,
                  ControlKind::kStampView,
                  {68, top + 48, 182, 16},
                  "",
                  PreviewPart{editor.preview, PreviewPart::kStamp}});
  // Greyed with no fix to apply; the focus goes back to the pattern box it mended.
  rows.push_back({id + 4,
                  ControlKind::kButton,
                  {258, top + 40, 75, 25},
                  editor.fixCaption,
                  PreviewPart{editor.preview, PreviewPart::kFix},
                  BN_CLICKED,
                  editor.fix,
                  editor.patternBox});
  // Three lines the editor's width: the longest finding, a day's, is shown whole.
  rows.push_back({id + 5,
                  ControlKind::kNote,
                  {68, top + 66, 268, 40},
                  "",
                  PreviewPart{editor.preview, PreviewPart::kWarning}});
}

std::vector<SetupControl> MakeSetupControls() {
  using K = ControlKind;
  const auto change = &TF_Setup::PatternChange;
  std::vector<SetupControl> rows = {
      {kLabel1, K::kTitle, {8, 5, 123, 15}, "", &TF_Setup::Label1},
      {kLabel2, K::kLabel, {5, 36, 60, 12}, "", &TF_Setup::Label2},
      {kButton1, K::kButton, {333, 392, 75, 25}, "&OK", {}, BN_CLICKED, &TF_Setup::Button1Click},
      {kButton2,
       K::kButton,
       {500, 392, 75, 25},
       "ヘルプ(&H)",
       {},
       BN_CLICKED,
       &TF_Setup::Button2Click},
      {kMainCombo, K::kTextCombo, {68, 32, 268, 20}, "", &TF_Setup::M_CB, CBN_EDITCHANGE, change},
      {kButton3,
       K::kButton,
       {414, 392, 80, 25},
       "キャンセル(&C)",
       {},
       BN_CLICKED,
       &TF_Setup::Button3Click},
      {kSubCombo, K::kTextCombo, {68, 144, 268, 20}, "", &TF_Setup::CB_Sub, CBN_EDITCHANGE, change},
      {kListBox1,
       K::kStampList,
       {7, 256, 244, 133},
       "",
       &TF_Setup::ListBox1,
       LBN_SELCHANGE,
       &TF_Setup::ListBox1Click},
      {kButton4,
       K::kDefaultButton,
       {258, 256, 75, 25},
       "追加(&A)",
       {},
       BN_CLICKED,
       &TF_Setup::Button4Click},
      {kChange,
       K::kButton,
       {258, 283, 75, 25},
       "変更(&E)",
       {},
       BN_CLICKED,
       &TF_Setup::B_ChangeClick},
      {kButton5,
       K::kButton,
       {258, 310, 75, 25},
       "削除(&D)",
       {},
       BN_CLICKED,
       &TF_Setup::Button5Click},
      {kButton6,
       K::kButton,
       {258, 337, 75, 25},
       "上へ(&U)",
       {},
       BN_CLICKED,
       &TF_Setup::Button6Click},
      {kButton7,
       K::kButton,
       {258, 364, 75, 25},
       "下へ(&D)",
       {},
       BN_CLICKED,
       &TF_Setup::Button7Click},
  };
  AddItemEditor(rows,
                {kMainEditor,
                 32,
                 kMainCombo,
                 &TF_Setup::CB_MainDay,
                 {&TF_Setup::CB_MainDigits, &TF_Setup::CB_MainGannen, &TF_Setup::CB_MainFiscal},
                 &TF_Setup::MainPreview,
                 "修正(&F)",
                 &TF_Setup::MainFixClick});
  rows.push_back({kSubLabel, K::kLabel, {5, 148, 60, 12}, "サブ形式"});
  AddItemEditor(rows, {kSubEditor,
                       144,
                       kSubCombo,
                       &TF_Setup::CB_SubDay,
                       {&TF_Setup::CB_SubDigits, &TF_Setup::CB_SubGannen, &TF_Setup::CB_SubFiscal},
                       &TF_Setup::SubPreview,
                       "修正(&X)",
                       &TF_Setup::SubFixClick});
  const SetupControl rightColumn[] = {
      {kHotkeyGroup, K::kGroup, {344, 28, 231, 180}, "ホットキーと起動"},
      {kHotkeyLabel, K::kLabel, {354, 48, 60, 12}, "ホットキー"},
      {kHotkey,
       K::kHotkey,
       {354, 64, 130, 20},
       "",
       &TF_Setup::HK_Key,
       EN_CHANGE,
       &TF_Setup::HotkeyChange},
      // Cleared, the field takes the keys of the next combination.
      {kHotkeyClear,
       K::kButton,
       {490, 62, 75, 25},
       "クリア(&L)",
       {},
       BN_CLICKED,
       &TF_Setup::HotkeyClearClick,
       kHotkey},
      {kHotkeyNote, K::kNote, {354, 90, 211, 24}, "", &TF_Setup::L_HotkeyNote},
      {kPaste, K::kCheckBox, {354, 116, 211, 16}, "貼り付けも行う", &TF_Setup::CB_Paste},
      {kStampLabel, K::kLabel, {354, 140, 60, 12}, "使う形式"},
      {kStamp, K::kChoiceCombo, {354, 156, 211, 20}, "", &TF_Setup::CB_Stamp},
      {kStartup,
       K::kCheckBox,
       {354, 184, 211, 16},
       "Windows の起動時に実行",
       &TF_Setup::CB_Startup},
      {kHolidayGroup, K::kGroup, {344, 214, 231, 172}, "休業日と祝日"},
      {kClosedLabel, K::kLabel, {354, 234, 100, 12}, "自社の休業日"},
      {kClosed, K::kEdit, {354, 250, 211, 20}, "", &TF_Setup::E_Closed, EN_CHANGE, change},
      {kNewYear,
       K::kButton,
       {354, 274, 62, 25},
       "年末年始",
       {},
       BN_CLICKED,
       &TF_Setup::NewYearClick},
      {kBank, K::kButton, {420, 274, 44, 25}, "銀行", {}, BN_CLICKED, &TF_Setup::BankClick},
      // The fiscal year counts whole months of the same calendar, so it lives with the closed
      // days.
      {kFiscalStartLabel, K::kLabel, {467, 280, 48, 12}, "年度始め"},
      {kFiscalStart,
       K::kChoiceCombo,
       {517, 276, 48, 20},
       "",
       &TF_Setup::CB_FiscalStart,
       CBN_SELCHANGE,
       change},
      {kHolidayFileLabel, K::kLabel, {354, 306, 100, 12}, "祝日ファイル"},
      {kHolidayFile,
       K::kEdit,
       {354, 322, 130, 20},
       "",
       &TF_Setup::E_HolidayFile,
       EN_CHANGE,
       change},
      // The window's own: the system's open-file dialog.
      {kHolidayBrowseId, K::kButton, {490, 320, 75, 25}, "参照(&R)..."},
      {kHolidayNote, K::kNote, {354, 348, 211, 36}, "", &TF_Setup::L_HolidayNote},
  };
  rows.insert(rows.end(), std::begin(rightColumn), std::end(rightColumn));
  return rows;
}

}  // namespace

const std::vector<SetupControl>& SetupControls() {
  // Made once and never changed: a constant table, built by code only because the two item
  // editors are made by one function.
  static const std::vector<SetupControl> controls = MakeSetupControls();
  return controls;
}

}  // namespace koyomaru
