/*
 * Follows the stamp hotkeys from the settings file to the clipboard and the typed paste. Making
 * the form registers the keys the file names, so a test writes its profile first and then calls
 * Start() or MakeForm(). A press goes straight to StampHotkeyPress() with a registered id, and the
 * doubles record the copy, the paste and what the user is told. The last tests open the settings
 * dialog, during which the keys are given up, and check what is registered after OK and after
 * Cancel.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "dialogs/setup.h"
#include "hotkey/key_combination.h"
#include "tests/app/main_form_fixture.h"

namespace koyomaru {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Pair;

class StampHotkey : public testing::MainFormFixture {
 protected:
  // Does nothing in place of the fixture's set-up: a form made before the test has written its
  // profile would register its keys too early. Until Start() or MakeForm() is called, a test must
  // not use `form`.
  void SetUp() override {}

  // The profile is written before the form is made, because registration happens as the form is
  // created. By default nothing is pasted and stamp 0, the main one, is copied. Calling it again
  // replaces the form, which the table tests do for each case.
  void Start(const char* key, const char* paste = "0", const char* stamp = "0") {
    profiles.Set("Hotkey", "Key", key);
    profiles.Set("Hotkey", "Paste", paste);
    profiles.Set("Hotkey", "Stamp", stamp);
    form = MakeForm();
  }
};

constexpr KeyCombination kCtrlAltD{kModControl | kModAlt, 'D'};

TEST_F(StampHotkey, AFileWithoutTheSectionRegistersNothing) {
  form = MakeForm();
  EXPECT_EQ(hotkeys.registrations, 0);
  EXPECT_THAT(application.boxes, IsEmpty());
}

TEST_F(StampHotkey, StartUpRegistersTheCombinationTheFileNames) {
  Start("alt+ctrl+d");
  EXPECT_EQ(hotkeys.Sole(), kCtrlAltD);
  EXPECT_THAT(application.boxes, IsEmpty());
}

TEST_F(StampHotkey, AKeyThatDoesNotParseIsPassedOverWithoutABox) {
  // In turn: a modifier given twice, a key without a modifier, an unknown modifier, and modifiers
  // without a key.
  for (const char* key : {"Ctrl+Ctrl+D", "D", "Ctrl+Hyper+D", "Ctrl+"}) {
    SCOPED_TRACE(key);
    Start(key);
    EXPECT_EQ(hotkeys.registrations, 0);
    EXPECT_THAT(application.boxes, IsEmpty());
    EXPECT_THAT(application.errors, IsEmpty());
  }
}

TEST_F(StampHotkey, ACombinationHeldElsewhereGivesOneWarningNamingItAndTheProgramGoesOn) {
  hotkeys.heldElsewhere = {kCtrlAltD};
  Start("ctrl+alt+d");
  EXPECT_EQ(hotkeys.Sole(), std::nullopt);
  EXPECT_THAT(
      application.boxes,
      ElementsAre("ホットキー Ctrl+Alt+D は他のプログラムが使っているため登録できません。"));
  // The menu's own copy command does not depend on the hotkey and still works after the refusal.
  form->M_MainClick(nullptr);
  EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/06"));
}

TEST_F(StampHotkey, TheWarningNamesWhoHoldsTheCombination) {
  struct Case {
    const char* key;
    bool anotherCopy;
    const char* box;
  };
  // With another copy running, the box names that copy, whether or not Win is in the combination.
  // Without one, Win+D is put down to Windows and Ctrl+Alt+D to some other program.
  const Case cases[] = {
      {"Ctrl+Alt+D", true,
       "ホットキー Ctrl+Alt+D はもう一つ起動している暦丸くんが使っているため登録できません。"},
      {"Win+Alt+D", true,
       "ホットキー Win+Alt+D はもう一つ起動している暦丸くんが使っているため登録できません。"},
      {"Win+D", false, "ホットキー Win+D は Windows が予約しているため登録できません。"},
      {"Ctrl+Alt+D", false,
       "ホットキー Ctrl+Alt+D は他のプログラムが使っているため登録できません。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.box);
    application.boxes.clear();
    // Parsing the case's key makes the double refuse the very combination the form will ask for.
    // The dereference relies on every key in the table being a valid one.
    hotkeys.heldElsewhere = {*ParseKeyCombination(c.key).combination};
    hotkeys.heldByCopy = c.anotherCopy;
    Start(c.key);
    EXPECT_EQ(hotkeys.Sole(), std::nullopt);
    EXPECT_THAT(application.boxes, ElementsAre(c.box));
  }
}

TEST_F(StampHotkey, APressCopiesTheChosenStampRenderedAtThatMoment) {
  struct Case {
    const char* stamp;
    const char* count;
    const char* want;
  };
  const Case cases[] = {
      {"0", "2", "07:08:30"},
      {"2", "2", "30 sub two"},
      {"3", "2", "07:08:30"},  // no longer shown: the main stamp
      {"11", "2", "07:08:30"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stamp);
    profiles.Set("Main", "Main", "hh:nn:ss");
    profiles.Set("Main", "SMenuNum", c.count);
    profiles.Set("Menu1", "Name", "\"one\"");
    profiles.Set("Menu2", "Name", "ss\" sub two\"");
    clipboard.copies.clear();
    Start("Ctrl+Alt+D", "0", c.stamp);
    // The clock moves on after the form is made, so a stamp kept from start-up would still end in
    // 09. Stamp 2 renders ss" sub two" and gives "30 sub two".
    clock.SetSecond(30);
    form->StampHotkeyPress(hotkeys.SoleId());
    EXPECT_THAT(clipboard.copies, ElementsAre(c.want));
    EXPECT_THAT(keyboard.pastesAfterCopies, IsEmpty());
  }
}

// Keys of their own: each item's key copies that item, [Hotkey] Paste types every one, and the
// menu names each key after the item's day.
TEST_F(StampHotkey, EachItemsOwnKeyCopiesItsStampAndTheMenuNamesIt) {
  profiles.Set("Main", "Main", "yyyy/mm/dd");
  profiles.Set("Main", "Hotkey", "Ctrl+Alt+1");
  profiles.Set("Main", "SMenuNum", "3");
  profiles.Set("Menu1", "Name", "yy/m/d");
  profiles.Set("Menu1", "Offset", "+1d");
  profiles.Set("Menu1", "Hotkey", "alt+ctrl+2");
  profiles.Set("Menu2", "Name", "\"no key\"");
  profiles.Set("Menu3", "Name", "m/d");
  profiles.Set("Menu3", "Hotkey", "Win+F9");
  Start("", "1");
  // An item's id is its number plus one, with the main item at 1. Menu2 has no key, so id 3 stays
  // free and Menu3 still gets 4.
  EXPECT_THAT(hotkeys.byId, ElementsAre(Pair(1, KeyCombination{kModControl | kModAlt, '1'}),
                                        Pair(2, KeyCombination{kModControl | kModAlt, '2'}),
                                        Pair(4, KeyCombination{kModWin, 0x78})));
  EXPECT_EQ(form->M_Main->shortcutText, "Ctrl+Alt+1");
  // The day's name comes first, then two spaces and the key, written in the usual order of
  // modifiers rather than as the file has it.
  EXPECT_EQ(form->M_Sub[0]->shortcutText, "明日  Ctrl+Alt+2");
  EXPECT_EQ(form->M_Sub[1]->shortcutText, "");
  EXPECT_EQ(form->M_Sub[2]->shortcutText, "Win+F9");

  // Id 3 belongs to the item without a key and its press does nothing, so four presses give three
  // copies.
  for (int id : {2, 4, 1, 3}) form->StampHotkeyPress(id);
  EXPECT_THAT(clipboard.copies, ElementsAre("24/5/7", "5/6", "2024/05/06"));
  // Each number is how many copies had been made when Ctrl+V was typed: 1, 2, 3 means that every
  // paste followed its own copy.
  EXPECT_THAT(keyboard.pastesAfterCopies, ElementsAre(1u, 2u, 3u));
}

TEST_F(StampHotkey, AnItemsOwnKeyWinsOverTheOldKeyNamingIt) {
  profiles.Set("Main", "SMenuNum", "1");
  profiles.Set("Menu1", "Name", "\"one\"");
  profiles.Set("Menu1", "Hotkey", "Ctrl+Alt+1");
  // The old key points at stamp 1, which has a key of its own. Ctrl+Alt+D is then not registered
  // at all, not even for the main stamp.
  Start("Ctrl+Alt+D", "0", "1");
  EXPECT_THAT(hotkeys.byId, ElementsAre(Pair(2, KeyCombination{kModControl | kModAlt, '1'})));
  EXPECT_EQ(form->M_Main->shortcutText, "");
}

// One box names every key refused, once a run; the other keys work.
TEST_F(StampHotkey, KeysHeldElsewhereAreNamedOnceAndTheOthersWork) {
  profiles.Set("Main", "Hotkey", "Ctrl+Alt+1");
  profiles.Set("Main", "SMenuNum", "3");
  profiles.Set("Menu1", "Hotkey", "Ctrl+Alt+2");
  profiles.Set("Menu2", "Name", "\"two\"");
  profiles.Set("Menu2", "Hotkey", "Ctrl+Alt+3");
  profiles.Set("Menu3", "Hotkey", "Ctrl+Alt+4");
  hotkeys.heldElsewhere = {KeyCombination{kModControl | kModAlt, '1'},
                           KeyCombination{kModControl | kModAlt, '4'}};
  Start("");
  EXPECT_THAT(hotkeys.byId, ElementsAre(Pair(2, KeyCombination{kModControl | kModAlt, '2'}),
                                        Pair(3, KeyCombination{kModControl | kModAlt, '3'})));
  // Refused keys share one box, a line for each. The main item's line names only the key, while a
  // sub item's line begins with its number.
  EXPECT_THAT(application.boxes,
              ElementsAre("ホットキー Ctrl+Alt+1 は他のプログラムが使っているため登録できません。\n"
                          "サブ形式 3 のホットキー Ctrl+Alt+4 は他のプログラムが使っているため登録"
                          "できません。"));
  EXPECT_EQ(form->M_Main->shortcutText, "") << "the menu names only keys that work";
  form->StampHotkeyPress(3);
  EXPECT_THAT(clipboard.copies, ElementsAre("two"));

  // Registered again after a save: the keys still held are not named a second time.
  form->RegisterStampHotkey();
  EXPECT_EQ(application.boxes.size(), 1u);
  EXPECT_EQ(hotkeys.byId.size(), 2u);
}

TEST_F(StampHotkey, PasteWaitsForTheHotkeysModifiersAfterTheCopy) {
  Start("Win+Shift+T", "1");
  keyboard.heldUntil = 300;
  form->StampHotkeyPress(hotkeys.SoleId());
  EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/06"));
  EXPECT_THAT(keyboard.pastesAfterCopies, ElementsAre(1u));
  // The double's clock passes 300 before the modifiers are up, and the release must be noticed
  // within the next 100 ms.
  EXPECT_GE(keyboard.now, 300u);
  EXPECT_LT(keyboard.now, 400u);
  // Shift and the two Win keys; Ctrl and Alt are not the hotkey's.
  for (unsigned key : keyboard.asked) {
    EXPECT_TRUE(key == 0x10 || key == 0x5B || key == 0x5C) << key;
  }
}

TEST_F(StampHotkey, CtrlVIsTypedOnlyAfterACopyThatWorkedWithTheModifiersUp) {
  struct Case {
    const char* what;
    bool held;                    // the clipboard stays held by another program
    std::uint64_t modifiersUpAt;  // milliseconds after the press
    bool pastes;
  };
  const Case cases[] = {
      {"copied, keys up", false, 0, true},
      {"copied, keys up within the second", false, 990, true},
      // The window would get whatever was on the clipboard before.
      {"copy failed", true, 0, false},
      // Ctrl+V would arrive as Win+Shift+Ctrl+V.
      {"keys still down after a second", false, 5000, false},
      {"both", true, 5000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    clipboard.copies.clear();
    clipboard.held = c.held;
    keyboard.pastesAfterCopies.clear();
    // Back to 0 so that modifiersUpAt counts from this case's press.
    keyboard.now = 0;
    keyboard.heldUntil = c.modifiersUpAt;
    Start("Win+Shift+T", "1");
    form->StampHotkeyPress(hotkeys.SoleId());
    // The clipboard double records the attempt even while it is held, so this holds in every case.
    // A failed copy shows only in the missing paste and in the notice.
    EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/06"));
    EXPECT_EQ(keyboard.pastesAfterCopies.size(), c.pastes ? 1u : 0u);
    // A failed copy is told once; a copy that worked, whatever became of the paste, is not.
    EXPECT_EQ(notice.beeps, c.held ? 1 : 0);
    EXPECT_EQ(notice.shown.size(), c.held ? 1u : 0u);
    // The counts above are for one case, so the next one starts with an empty record.
    notice = testing::RecordingNotice{};
  }
}

// Windows would drop the keys on their way into an administrator's program without a word.
TEST_F(StampHotkey, AnElevatedTargetGetsNoKeysAndTheUserIsToldOncePerProgram) {
  pasteTargets.higher = {7};
  pasteTargets.foreground = 7;
  Start("Ctrl+Alt+D", "1");
  form->StampHotkeyPress(hotkeys.SoleId());
  form->StampHotkeyPress(hotkeys.SoleId());
  EXPECT_THAT(clipboard.copies, ElementsAre("2024/05/06", "2024/05/06"));
  EXPECT_THAT(keyboard.pastesAfterCopies, IsEmpty());
  ASSERT_EQ(notice.shown.size(), 1u);
  EXPECT_EQ(notice.shown[0].second, kElevatedTargetNotice);
  // Two presses, but one balloon and one beep: the second press into the same program still copies
  // and says nothing more.
  EXPECT_EQ(notice.beeps, 1);  // the balloon is silent: nothing typed, one sound

  // Program 8 is not listed as higher, so it gets its keys. The 3 below is the third copy, the
  // first one to be followed by a paste.
  pasteTargets.foreground = 8;
  form->StampHotkeyPress(hotkeys.SoleId());
  EXPECT_THAT(keyboard.pastesAfterCopies, ElementsAre(3u));
  EXPECT_EQ(notice.shown.size(), 1u);
}

// Another account's program, whose level cannot be read, may be an ordinary one: it gets the
// keys, and the user is told once, silently, that they may not arrive.
TEST_F(StampHotkey, ATargetOfUnknownLevelGetsTheKeysAndTheUserIsToldOnce) {
  pasteTargets.unknown = {9};
  pasteTargets.foreground = 9;
  Start("Ctrl+Alt+D", "1");
  form->StampHotkeyPress(hotkeys.SoleId());
  form->StampHotkeyPress(hotkeys.SoleId());
  // Both presses are typed, unlike with an elevated target, and the single notice comes without a
  // beep.
  EXPECT_THAT(keyboard.pastesAfterCopies, ElementsAre(1u, 2u));
  ASSERT_EQ(notice.shown.size(), 1u);
  EXPECT_EQ(notice.shown[0].second, kUnknownTargetNotice);
  EXPECT_EQ(notice.beeps, 0);
}

// The settings dialog's modal run, in which the user presses OK.
class SavingView : public FormView {
 public:
  explicit SavingView(TF_Setup& setup) : setup_(setup) {}
  // The callback acts as the user while the dialog is open. If it presses OK, EndModal stores the
  // answer before this returns it; if not, the answer stays Cancel.
  int RunModal() override {
    if (whileShowing) whileShowing();
    return result_;
  }
  void EndModal(int result) override { result_ = result; }
  void PostRelease() override {}

  std::function<void()> whileShowing;

 private:
  TF_Setup& setup_;
  // Not reset between runs: once EndModal has stored an answer, later runs return it too until
  // another one replaces it.
  int result_ = kModalResultCancel;
};

TEST_F(StampHotkey, TheDialogPausesTheHotkeyASaveRegistersAgainACancelRestores) {
  Start("Ctrl+Alt+D");
  // The dialog takes the view over below; this pointer only serves to change the callback between
  // showings.
  auto* view = new SavingView(*form->F_Setup);
  form->F_Setup->SetView(std::unique_ptr<FormView>(view));

  // While the dialog shows, its hotkey field can take the combination.
  view->whileShowing = [&] {
    EXPECT_EQ(hotkeys.Sole(), std::nullopt);
    // Changes the file without pressing OK. That Ctrl+Alt+D comes back afterwards shows that
    // Cancel restores what was registered before and does not read the file again.
    profiles.Set("Hotkey", "Key", "Ctrl+Shift+F12");
  };
  form->M_RegClick(nullptr);
  EXPECT_EQ(hotkeys.Sole(), kCtrlAltD) << "Cancel";

  // The file still holds Ctrl+Shift+F12 from the cancelled showing, so OK now registers that; 0x7B
  // is the key code of F12.
  view->whileShowing = [&] { form->F_Setup->Button1Click(nullptr); };
  form->M_RegClick(nullptr);
  EXPECT_EQ(hotkeys.Sole(), (KeyCombination{kModControl | kModShift, 0x7B}));

  hotkeys.heldElsewhere = {KeyCombination{kModAlt, 'T'}};
  view->whileShowing = [&] {
    profiles.Set("Hotkey", "Key", "alt+t");
    form->F_Setup->Button1Click(nullptr);
  };
  form->M_RegClick(nullptr);
  EXPECT_EQ(hotkeys.Sole(), std::nullopt) << "the old combination goes too";
  // The file has "alt+t", but the box writes the combination in its usual form.
  EXPECT_THAT(application.boxes,
              ElementsAre("ホットキー Alt+T は他のプログラムが使っているため登録できません。"));
}

TEST_F(StampHotkey, ACombinationTakenWhileTheDialogShowedIsReportedOnCancel) {
  Start("Ctrl+Alt+D");
  auto* view = new SavingView(*form->F_Setup);
  form->F_Setup->SetView(std::unique_ptr<FormView>(view));
  // The pause has freed the combination by now, so another program can take it. Restoring it on
  // Cancel is then refused, and the user is told as at start-up.
  view->whileShowing = [&] { hotkeys.heldElsewhere = {kCtrlAltD}; };
  form->M_RegClick(nullptr);
  EXPECT_EQ(hotkeys.Sole(), std::nullopt);
  EXPECT_THAT(
      application.boxes,
      ElementsAre("ホットキー Ctrl+Alt+D は他のプログラムが使っているため登録できません。"));

  // Nothing registered, nothing to restore: the next Cancel is silent.
  hotkeys.heldElsewhere.clear();
  // The combination is free again, yet it is not registered: Cancel brings back only what was
  // registered when the dialog opened.
  form->M_RegClick(nullptr);
  EXPECT_EQ(hotkeys.Sole(), std::nullopt);
  EXPECT_EQ(application.boxes.size(), 1u);
}

}  // namespace
}  // namespace koyomaru
