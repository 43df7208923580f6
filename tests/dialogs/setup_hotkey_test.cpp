/*
 * Exercises the dialog's hotkey field, its paste and stamp choices, the keys of single items and
 * the start with Windows. Most tests seed the in-memory file and Run value, act during a showing,
 * and compare the exact writes that OK or Cancel leaves behind. Two rules run through them: an
 * untouched setting keeps its text in the file, and an unusable or doubly used key stops OK before
 * the file or the Run value changes. The Run value is handled apart from the file, so its refusal
 * leaves the saved settings in place.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "dialogs/setup.h"
#include "tests/dialogs/setup_fixture.h"

namespace koyomaru {
namespace {

using namespace setup_testing;

// kExe in double quotes. A showing recognises this text as the present copy, and ticking the
// start-up box writes it.
constexpr const char* kRunValue = "\"C:\\Tools\\koyomaru.exe\"";

// Filters by section, not by key, and keeps the order of the writes. An item's own key is stored
// as Hotkey under Main or MenuN, so it does not count here.
std::vector<Write> HotkeyWrites(const std::vector<Write>& writes) {
  std::vector<Write> hotkey;
  for (const Write& write : writes) {
    if (write.section == "Hotkey") hotkey.push_back(write);
  }
  return hotkey;
}

TEST_F(SetupTest, ShowingLoadsTheHotkeySectionAndWhetherThisCopyStartsWithWindows) {
  // One main form and ten sub forms. Entry 0 is the main form and entry k is sub form k, so the
  // stored Stamp number serves directly as ItemIndex.
  EXPECT_EQ(form->CB_Stamp.Items.size(), 11u);
  EXPECT_EQ(form->CB_Stamp.Items.front(), "メイン形式");
  EXPECT_EQ(form->CB_Stamp.Items.back(), "サブ形式 10");
  store.Set(kIni, "Hotkey", "Key", "ctrl+alt+d");
  store.Set(kIni, "Hotkey", "Paste", "1");
  store.Set(kIni, "Hotkey", "Stamp", "2");
  runKey.value = kRunValue;
  Show();
  // Loading keeps the file's lower-case spelling; the uniform spelling comes in when a changed key
  // is saved.
  EXPECT_EQ(form->HK_Key.Text, "ctrl+alt+d");
  EXPECT_TRUE(form->CB_Paste.Checked);
  EXPECT_EQ(form->CB_Stamp.ItemIndex, 2);
  EXPECT_TRUE(form->CB_Startup.Checked);
  EXPECT_EQ(form->L_HotkeyNote.Caption, "");

  // A copy elsewhere starts with Windows, not this one.
  runKey.value = "\"D:\\Old\\koyomaru.exe\"";
  Show();
  EXPECT_FALSE(form->CB_Startup.Checked);
}

TEST_F(SetupTest, OkWithoutHotkeyChangesWritesNoHotkeySectionAndLeavesTheRunValue) {
  Show([this] { form->Button1Click(form.get()); });
  EXPECT_TRUE(HotkeyWrites(store.writes).empty());
  EXPECT_EQ(runKey.writes, 0);

  // Nor for a stored combination the field cannot show: it is kept as it is.
  store.writes.clear();
  store.Set(kIni, "Hotkey", "Key", "Win+Alt+T");
  // Although the field cannot show a Win key, OK must not mistake that for the user having cleared
  // it.
  Show([this] { form->Button1Click(form.get()); });
  EXPECT_TRUE(HotkeyWrites(store.writes).empty());
}

// OK without a touch changes only what the user changed, which is nothing: no key is written,
// whatever the file holds and however it spells it, and the Run value stays as it was, also
// one switched off in Task Manager or one that carries arguments.
TEST_F(SetupTest, OkWithoutATouchWritesNoKeyAndLeavesTheRunValue) {
  using Keys = std::vector<std::tuple<const char*, const char*, const char*>>;
  struct Case {
    const char* name;
    Keys keys;
    std::optional<std::string> runValue;
    bool switchedOff = false;
  };
  // Menu2 has an Offset but no Name, so its entry shows the default pattern. OK must not write
  // that default into the file.
  const Keys days = {{"Main", "Offset", "+1d"},
                     {"Main", "SMenuNum", "2"},
                     {"Menu1", "Name", "h:n"},
                     {"Menu2", "Offset", "eom -0b"}};
  // The count "02" reads as 2. Writing the number back as "2" would already break the rule that an
  // untouched file keeps its text.
  const Keys hotkey = {{"Main", "SMenuNum", "02"},
                       {"Hotkey", "Key", "Ctrl+Alt+D"},
                       {"Hotkey", "Paste", "1"},
                       {"Hotkey", "Stamp", "2"}};
  // The uniform spelling would be Ctrl+Alt+D, so a change has to be judged against what was
  // loaded, not against the spelling a save would produce.
  const Keys spelt = {{"Hotkey", "Key", "alt+ctrl+d"}};
  const Keys closed = {{"Holidays", "Closed", "12/29-1/3"}, {"Hotkey", "Paste", "1"}};
  const Keys holidaysFile = {{"Holidays", "File", "syukujitsu.csv"}};
  // "x" gives an empty list, as a count of 0 would, yet the text must stay instead of becoming
  // "0".
  const Keys aboveTen = {{"Main", "SMenuNum", "x"}, {"Main", "Main", "yyyy/mm/dd"}};
  const Keys styles = {{"Main", "Digits", "KANJI"},
                       {"Main", "Gannen", "1"},
                       {"Main", "FiscalYear", "1"},
                       {"Main", "SMenuNum", "2"},
                       {"Menu1", "Name", "ge"},
                       {"Menu1", "Digits", "full"},
                       {"Menu2", "Digits", "daiji"},
                       {"Menu2", "Gannen", "1"},
                       {"Calendar", "FiscalYearStart", "04"}};
  // The dialog shows substitutes for such values, half-width digits for "xyz" and April for month
  // 13. Saving those substitutes unasked would lose what the file held.
  const Keys unusable = {{"Main", "Digits", "xyz"},
                         {"Main", "SMenuNum", "1"},
                         {"Menu1", "Digits", " "},
                         {"Calendar", "FiscalYearStart", "13"}};
  const Keys itemKeys = {{"Main", "Hotkey", "alt+ctrl+1"},  {"Main", "SMenuNum", "2"},
                         {"Menu1", "Hotkey", "Ctrl+Alt+2"}, {"Menu2", "Hotkey", "Win+F9"},
                         {"Hotkey", "Key", "Ctrl+Alt+D"},   {"Hotkey", "Stamp", "1"}};
  // Written by hand: two items on one key, and a key that names none.
  const Keys handWrittenKeys = {{"Main", "Hotkey", "Ctrl+Alt+1"},
                                {"Main", "SMenuNum", "2"},
                                {"Menu1", "Hotkey", "Ctrl+Alt+1"},
                                {"Menu2", "Hotkey", "Ctrl+Hyper"}};
  // FiscalYear "2" differs from the "1" that ticking the box writes, so the text has to survive as
  // it is.
  const Keys documentForms = {{"Main", "Digits", "kanji"},  {"Main", "Gannen", "1"},
                              {"Main", "SMenuNum", "1"},    {"Menu1", "Digits", "roman"},
                              {"Menu1", "FiscalYear", "2"}, {"Calendar", "FiscalYearStart", "10"}};
  const Case cases[] = {
      {"no file", {}, std::nullopt},
      {"patterns with days", days, std::nullopt},
      {"the hotkey with paste and a sub stamp", hotkey, std::nullopt},
      {"a differently spelt key", spelt, std::nullopt},
      {"closed days, paste and start-up", closed, kRunValue},
      {"a holidays file alone", holidaysFile, std::nullopt},
      {"a count that is no number and the default main", aboveTen, std::nullopt},
      {"document styles and a fiscal start month", styles, std::nullopt},
      {"a Digits value and a fiscal start month that are unusable", unusable, std::nullopt},
      {"digits, 元年, 年度 and the fiscal year's start", documentForms, std::nullopt},
      {"keys of the items beside the old key", itemKeys, std::nullopt},
      {"two items on one key and a key naming none, by hand", handWrittenKeys, std::nullopt},
      {"start-up switched off in Task Manager", {}, kRunValue, true},
      {"start-up with arguments", hotkey, std::string(kRunValue) + " /tray"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cases share one form, store and Run value, so what the previous case left must go first.
    store.values.clear();
    store.writes.clear();
    // Set seeds the file without adding to store.writes, so anything found there later came from
    // the dialog.
    for (const auto& [section, key, value] : c.keys) store.Set(kIni, section, key, value);
    runKey.value = c.runValue;
    runKey.record.reset();
    if (c.switchedOff) runKey.record = FakeRunKey::SwitchedOff();
    runKey.writes = 0;
    // Copied before the showing, so the comparison below uses the state the dialog started from.
    const auto record = runKey.record;
    Show([this] { form->Button1Click(form.get()); });
    EXPECT_TRUE(store.writes.empty()) << ::testing::PrintToString(store.writes);
    EXPECT_EQ(store.saves, 0);
    EXPECT_EQ(runKey.value, c.runValue);
    EXPECT_EQ(runKey.record, record);
    // Rewriting the same value would pass the two comparisons above; the write count catches it.
    EXPECT_EQ(runKey.writes, 0);
    EXPECT_EQ(form->Button1.Tag, 1);
  }
}

TEST_F(SetupTest, OkWritesTheHotkeyInItsOneSpellingAfterThePatternsAndTheRunValue) {
  const int result = Show([this] {
    // Mixed case and a different modifier order show the rewriting: "alt+CTRL+d" is saved as
    // "Ctrl+Alt+D".
    form->HK_Key.Text = "alt+CTRL+d";
    form->CB_Paste.Checked = true;
    form->CB_Stamp.ItemIndex = 2;
    form->CB_Startup.Checked = true;
    form->Button1Click(form.get());
  });
  EXPECT_EQ(result, kModalResultOk);
  EXPECT_EQ(HotkeyWrites(store.writes), (std::vector<Write>{{kIni, "Hotkey", "Key", "Ctrl+Alt+D"},
                                                            {kIni, "Hotkey", "Paste", "1"},
                                                            {kIni, "Hotkey", "Stamp", "2"}}));
  // The patterns the user left alone are not written; the hotkey's keys in one save.
  EXPECT_EQ(store.writes.size(), 3u);
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(runKey.value, kRunValue);
  EXPECT_EQ(form->Button1.Tag, 1);

  // Unchecked and cleared: the value goes, the key is written empty.
  Show([this] {
    // The showing has reloaded Ctrl+Alt+D and the ticked start-up box, so clearing both is a real
    // change.
    form->HotkeyClearClick(form.get());
    form->CB_Startup.Checked = false;
    form->Button1Click(form.get());
  });
  // An empty string, not nullopt: the key stays in the file with no text, while the Run value
  // below is removed altogether.
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Key"), "");
  EXPECT_EQ(runKey.value, std::nullopt);
}

TEST_F(SetupTest, TheNoteSaysWhatTheHotkeyFieldCannot) {
  struct Case {
    const char* text;
    const char* note;
  };
  // An empty field is valid and means no hotkey. Win+Alt+T is a valid combination too, so its note
  // reports it as set; the later rows with notes name what is wrong in the text.
  const Case cases[] = {
      {"", ""},
      {"Ctrl+Alt+D", ""},
      {"Win+Alt+T", "設定中: Win+Alt+T"},  // the field knows no Win key
      {"D", "Ctrl, Alt, Shift, Win のどれかが要ります"},
      {"Ctrl+", "「+」の前後にキーの名前がありません"},
      {"Ctrl+?", "「?」のような記号のキーは使えません"},  // a key the field has no name for,
      {"Ctrl+Ctrl+D", "Ctrl が二度書かれています"},
  };
  for (const Case& c : cases) {
    form->HK_Key.Text = c.text;
    // Assigning Text in code leaves the note as it was, so the change handler is called as the
    // window would call it.
    form->HotkeyChange(form.get());
    EXPECT_EQ(form->L_HotkeyNote.Caption, c.note) << c.text;
  }
}

TEST_F(SetupTest, AHotkeyThatNamesNoCombinationStopsOkBeforeAnythingIsWritten) {
  store.Set(kIni, "Hotkey", "Key", "Ctrl+Foo");  // typed into the file by hand
  Show([this] {
    // The note is already there when the dialog opens, without any change event.
    EXPECT_EQ(form->L_HotkeyNote.Caption, "「Foo」というキーはありません");
    // A pattern edit and a start-up change are pending as well, so a partial save would show up in
    // the store or the Run value.
    form->M_CB.Text = "hhnn";
    form->CB_Startup.Checked = true;
    form->Button1Click(form.get());
    EXPECT_TRUE(form->Showing());
    EXPECT_EQ(app.boxes,
              (std::vector<Box>{{"ホットキーを保存できません: 「Foo」というキーはありません",
                                 "エラー", kWarning}}));
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(runKey.value, std::nullopt);

    form->HotkeyClearClick(form.get());
    EXPECT_EQ(form->L_HotkeyNote.Caption, "");
    // With the field cleared, OK goes through in the same showing, and the start-up tick made
    // earlier now takes effect.
    form->Button1Click(form.get());
  });
  // Paste and Stamp were left alone: a file without them gets none.
  EXPECT_EQ(HotkeyWrites(store.writes), (std::vector<Write>{{kIni, "Hotkey", "Key", ""}}));
  EXPECT_EQ(runKey.value, kRunValue);
}

// One key for two items: only one of them would copy, and the user would not know which.
TEST_F(SetupTest, OkRefusesOneKeyForTwoItemsNamingBoth) {
  store.Set(kIni, "Main", "SMenuNum", "2");
  store.Set(kIni, "Menu1", "Name", "a");
  store.Set(kIni, "Menu1", "Hotkey", "Ctrl+Alt+1");
  store.Set(kIni, "Menu2", "Name", "b");
  store.Set(kIni, "Menu2", "Hotkey", "Ctrl+Alt+2");
  Show([this] {
    EXPECT_EQ(form->ListLines(), (std::vector<std::string>{"a  [Ctrl+Alt+1]", "b  [Ctrl+Alt+2]"}));
    // The old field's key on sub item 2, taken by sub item 1.
    form->HK_Key.Text = "Ctrl+Alt+1";
    // Entry 0 is the main form, so the main form and sub item 1 now both claim Ctrl+Alt+1.
    form->CB_Stamp.ItemIndex = 0;
    form->Button1Click(form.get());
    EXPECT_TRUE(form->Showing());
    EXPECT_EQ(app.boxes, (std::vector<Box>{{"メイン形式とサブ形式 1 に同じホットキー Ctrl+Alt+1 "
                                            "は使えません。どちらかを変えてください。",
                                            "エラー", kWarning}}));
    // The clash is found before saving, so not even the changed field reaches the file.
    EXPECT_TRUE(store.writes.empty());

    // Up and Down carry each key with its item.
    SelectEntry(1);
    // Moves b above a, so Menu1 receives b with Ctrl+Alt+2 and Menu2 receives a with Ctrl+Alt+1.
    // The main form's new key, Ctrl+Alt+M, clashes with neither, and OK can save.
    form->Button6Click(form.get());
    form->HK_Key.Text = "Ctrl+Alt+M";
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Menu1", "Hotkey"), "Ctrl+Alt+2");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Hotkey"), "Ctrl+Alt+1");
}

// [Hotkey] Stamp names an item, not a place in the list: it follows the item up and down, and a
// deleted item takes its key with it.
TEST_F(SetupTest, TheHotkeysStampFollowsItsItemThroughUpDownAndDelete) {
  store.Set(kIni, "Main", "SMenuNum", "3");
  for (const char* n : {"1", "2", "3"}) store.Set(kIni, std::string("Menu") + n, "Name", n);
  store.Set(kIni, "Hotkey", "Key", "Ctrl+Alt+D");
  store.Set(kIni, "Hotkey", "Stamp", "2");
  Show([this] {
    // List places count from 0 but stamp choices count sub forms from 1, so place 1 is item "2",
    // the one Stamp names.
    form->ListBox1.ItemIndex = 1;
    form->Button6Click(form.get());  // 2 1 3
    EXPECT_EQ(form->CB_Stamp.ItemIndex, 1);
    form->Button7Click(form.get());  // 1 2 3
    form->Button7Click(form.get());  // 1 3 2
    EXPECT_EQ(form->CB_Stamp.ItemIndex, 3);
    form->ListBox1.ItemIndex = 0;
    form->Button7Click(form.get());  // 3 1 2: another entry's move leaves it
    EXPECT_EQ(form->CB_Stamp.ItemIndex, 3);
    form->ListBox1.ItemIndex = 1;
    form->Button5Click(form.get());  // 3 2
    EXPECT_EQ(form->CB_Stamp.ItemIndex, 2);
    EXPECT_EQ(form->HK_Key.Text, "Ctrl+Alt+D");
    form->ListBox1.ItemIndex = 1;
    // Deletes the item the hotkey copied. The choice falls back to the main form and the key is
    // cleared; a key left behind would copy a stamp the user never chose for it.
    form->Button5Click(form.get());  // 3
    EXPECT_EQ(form->CB_Stamp.ItemIndex, 0);
    EXPECT_EQ(form->HK_Key.Text, "");
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Key"), "");
  // The file already had a Stamp, so the fallback to 0 is written out.
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Stamp"), "0");
}

// A new entry starts from the one last chosen, but a key copies one stamp only.
TEST_F(SetupTest, AnAddedEntryTakesNoKeyFromTheEntryItStartedFrom) {
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "a");
  store.Set(kIni, "Menu1", "Hotkey", "Ctrl+Alt+1");
  Show([this] {
    SelectEntry(0);
    form->CB_Sub.Text = "b";
    form->Button4Click(form.get());
    // Adding keeps the selection, so this changes the first entry, whose text is now "b" too. Its
    // key must survive the change.
    form->B_ChangeClick(form.get());
    form->Button1Click(form.get());
  });
  // Had the new entry taken over Ctrl+Alt+1, OK would have refused the pair and shown a box.
  EXPECT_TRUE(app.boxes.empty());
  EXPECT_EQ(store.Get(kIni, "Menu2", "Name"), "b");
  // nullopt means that no key was written, not even an empty one.
  EXPECT_EQ(store.Get(kIni, "Menu2", "Hotkey"), std::nullopt);
  EXPECT_EQ(store.Get(kIni, "Menu1", "Hotkey"), "Ctrl+Alt+1");
}

TEST_F(SetupTest, CancelChangesNeitherTheHotkeyNorTheRunValue) {
  store.Set(kIni, "Hotkey", "Key", "Ctrl+Alt+D");
  runKey.value = kRunValue;
  const int result = Show([this] {
    form->HK_Key.Text = "Ctrl+Shift+F12";
    form->CB_Paste.Checked = true;
    form->CB_Stamp.ItemIndex = 3;
    form->CB_Startup.Checked = false;
    form->Button3Click(form.get());
  });
  EXPECT_EQ(result, kModalResultCancel);
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(runKey.value, kRunValue);
  // A new showing reads the file again, so the edits dropped by Cancel do not linger in the
  // controls.
  Show();
  EXPECT_EQ(form->HK_Key.Text, "Ctrl+Alt+D");
  EXPECT_FALSE(form->CB_Paste.Checked);
  EXPECT_EQ(form->CB_Stamp.ItemIndex, 0);
}

TEST_F(SetupTest, ARefusedRunValueIsReportedAndTheSavedSettingsStand) {
  // The double now turns down changes to the Run value, while the settings file still accepts
  // them.
  runKey.refuse = true;
  const int result = Show([this] {
    form->HK_Key.Text = "Ctrl+Alt+D";
    form->CB_Startup.Checked = true;
    form->Button1Click(form.get());
  });
  // The refusal comes after the file was saved, so the dialog warns but still closes with OK and
  // raises its flag; nothing is rolled back.
  EXPECT_EQ(result, kModalResultOk);
  EXPECT_EQ(
      app.boxes,
      (std::vector<Box>{{"Windows の起動時に実行するよう登録できません", "エラー", kWarning}}));
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Key"), "Ctrl+Alt+D");
  EXPECT_EQ(form->Button1.Tag, 1);
}

}  // namespace
}  // namespace koyomaru
