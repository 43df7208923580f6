/*
 * Drives the main form's stamp menu through test doubles for profile, clock, timers, presenter,
 * clipboard and notices, and checks what the menu shows and what gets copied. A refresh reads the
 * settings and renders the clock into the captions. A popup sets Timer1->Tag to 40, and until
 * ticks have counted that down they skip the refresh, unless the settings-changed flag is raised.
 * Expected texts rest on the starting time 2024/05/06 07:08:09, so a test that changes settings
 * must write them before the refresh meant to pick them up.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tests/app/main_form_fixture.h"

namespace koyomaru {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using StampMenu = testing::MainFormFixture;

TEST_F(StampMenu, TheMenuHoldsEveryItemInOrder) {
  std::vector<std::string> names;
  std::vector<std::string> captions;
  // Only the top level is walked, so the entries under H1 are checked separately below. Both lists
  // share one index: 3 is N2 and 15 is N1.
  for (auto& item : form->PM_Right->Items().Items()) {
    names.push_back(item->name);
    captions.push_back(item->caption);
  }
  EXPECT_THAT(names, ElementsAre("R1", "M_Reg", "H1", "N2", "M_Main", "M_1", "M_2", "M_3", "M_4",
                                 "M_5", "M_6", "M_7", "M_8", "M_9", "M_10", "N1", "Close1"));
  EXPECT_EQ(captions[0], "リロード(&R)");
  EXPECT_EQ(captions[1], "設定(&R)");
  EXPECT_EQ(captions[2], "ヘルプ(&H)");
  EXPECT_EQ(captions[3], "-");
  EXPECT_EQ(captions[15], "-");
  EXPECT_EQ(captions[16], "閉じる(&E)");
  std::vector<std::string> help;
  for (auto& item : form->H1->Items()) help.push_back(item->name + "=" + item->caption);
  EXPECT_THAT(help, ElementsAre("C1=ヘルプ(&C)", "N3=-", "M_About=バージョン情報(&A)"));
  EXPECT_EQ(form->C1->shortcutText, "F1");
  EXPECT_TRUE(form->M_Main->isDefault);
  EXPECT_TRUE(form->M_Main->visible);
  // The sub items exist from the start and are only shown or hidden, so the name list above has
  // all ten while none is visible.
  for (TMenuItem* item : form->M_Sub) EXPECT_FALSE(item->visible) << item->name;
  EXPECT_EQ(form->Timer1->Interval(), 500u);
  EXPECT_TRUE(timers.Running());
  EXPECT_EQ(form->Timer1->Tag, 0);
}

TEST_F(StampMenu, CreationRefreshesOnceWithTheDefaults) {
  EXPECT_EQ(setupsCreated, 1);
  EXPECT_EQ(Flag(), 0);
  EXPECT_THAT(VisibleStamps(), ElementsAre("2024/05/06"));
  EXPECT_GE(presenter.changes, 1) << "a menu on screen is told of the new captions";
}

TEST_F(StampMenu, TheCountDecidesHowManySubStampsShow) {
  struct Case {
    const char* name;
    std::optional<std::string> count;
    int menuSections;  // Menu1..MenuN hold "'n'N hh"
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"no count", std::nullopt, 3, {"2024/05/06"}},
      {"zero", "0", 3, {"2024/05/06"}},
      {"negative", "-2", 3, {"2024/05/06"}},
      {"not a number", "three", 3, {"2024/05/06"}},
      {"three", "3", 10, {"2024/05/06", "sub1 07", "sub2 07", "sub3 07"}},
      {"three, only Menu1", "3", 1, {"2024/05/06", "sub1 07", "2024/05/06", "2024/05/06"}},
      {"twelve",
       "12",
       10,
       {"2024/05/06", "sub1 07", "sub2 07", "sub3 07", "sub4 07", "sub5 07", "sub6 07", "sub7 07",
        "sub8 07", "sub9 07", "sub10 07"}},
  };
  // A missing, zero, negative or non-numeric count shows the main stamp alone, and 12 is cut to
  // the ten sub items there are. With count 3 but only Menu1 present, items 2 and 3 still show,
  // rendered as the default date.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The profile outlives each case. Without clearing, the Menu2 and Menu3 left by "three" would
    // turn the default dates expected by "three, only Menu1" into "sub2 07" and "sub3 07".
    profiles.values.clear();
    if (c.count) profiles.Set("Main", "SMenuNum", *c.count);
    for (int n = 1; n <= c.menuSections; ++n)
      profiles.Set("Menu" + std::to_string(n), "Name", "\"sub" + std::to_string(n) + "\" hh");
    form->R1Click(nullptr);
    EXPECT_THAT(VisibleStamps(), ElementsAreArray(c.want));
  }
}

TEST_F(StampMenu, ALowerCountHidesItemsAgain) {
  profiles.Set("Main", "SMenuNum", "5");
  form->RefreshStampMenu();
  profiles.Set("Main", "SMenuNum", "2");
  form->RefreshStampMenu();
  // The main stamp plus two sub stamps; index 2 is the third sub item, the first past the new
  // count.
  EXPECT_EQ(VisibleStamps().size(), 3u);
  EXPECT_FALSE(form->M_Sub[2]->visible);
}

// The hold-off counter and the settings-changed flag over sequences of ticks, popups and saves.
TEST_F(StampMenu, TicksPopupsAndSavesFollowTheHoldOffRules) {
  struct Step {
    char event;  // 'T' tick, 'P' popup, 'S' settings saved (flag raised)
    std::int32_t counterAfter;
    bool refreshed;
    int flagAfter;
  };
  struct Case {
    const char* name;
    std::vector<Step> steps;
  };
  std::vector<Case> cases = {
      {"running ticks refresh every time", {{'T', 0, true, 0}, {'T', 0, true, 0}}},
      {"a popup holds, ticks count down without refreshing",
       {{'P', 40, false, 0}, {'T', 39, false, 0}, {'T', 38, false, 0}}},
      {"a save during a hold-off refreshes once and clears",
       {{'P', 40, false, 0},
        {'T', 39, false, 0},
        {'S', 39, false, 1},
        {'T', 38, true, 0},
        {'T', 37, false, 0}}},
      {"a save while running stays raised",
       {{'S', 0, false, 1}, {'T', 0, true, 1}, {'T', 0, true, 1}}},
      {"a raised flag refreshes at the first tick after the next popup",
       {{'S', 0, false, 1},
        {'T', 0, true, 1},
        {'P', 40, false, 1},
        {'T', 39, true, 0},
        {'T', 38, false, 0}}},
      {"a second popup restarts the hold-off",
       {{'P', 40, false, 0},
        {'T', 39, false, 0},
        {'T', 38, false, 0},
        {'P', 40, false, 0},
        {'T', 39, false, 0}}},
  };
  // The 41st tick after a popup is the first to refresh again.
  Case full{"forty held ticks, then a refresh", {{'P', 40, false, 0}}};
  // The forty ticks leave 39 down to 0. The one that reaches 0 still skips the refresh, because a
  // tick acts on the value it found. At 500 ms each, they span 20 seconds.
  for (int left = 39; left >= 0; --left) full.steps.push_back({'T', left, false, 0});
  full.steps.push_back({'T', 0, true, 0});
  cases.push_back(full);

  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new form starts with its counter at 0: the case of a save during a hold-off ends at 37,
    // yet the next expects 0 after its first step.
    form = MakeForm();
    int step = 0;
    for (const Step& s : c.steps) {
      SCOPED_TRACE(::testing::Message() << "step " << step++ << " '" << s.event << "'");
      // A refresh is recognised by its profile reads, since captions look the same while the clock
      // stands still. The count is taken after MakeForm, so the refresh at creation is not
      // credited to the first step.
      const int readsBefore = profiles.reads;
      switch (s.event) {
        case 'T':
          timers.Tick();
          break;
        case 'P':
          form->PM_Right->Popup(0, 0);
          break;
        case 'S':
          // Raises the flag directly, without a settings dialog. A tick clears it only during a
          // hold-off; at counter 0 the tick refreshes anyway and leaves it raised.
          Flag() = 1;
          break;
      }
      EXPECT_EQ(form->Timer1->Tag, s.counterAfter);
      EXPECT_EQ(profiles.reads > readsBefore, s.refreshed);
      EXPECT_EQ(Flag(), s.flagAfter);
    }
  }
}

TEST_F(StampMenu, ChoosingAnItemCopiesTheStampThatWasShown) {
  profiles.Set("Main", "Main", "hh:nn:ss");
  profiles.Set("Main", "SMenuNum", "2");
  profiles.Set("Menu2", "Name", "\"two \"ss");
  timers.Tick();
  presenter.choose = "M_2";
  presenter.whileOpen = [&] {
    clock.SetSecond(14);
    // Ten ticks take the counter from 40 to 30, so the captions stay at second 09 although the
    // clock says 14.
    for (int i = 0; i < 10; ++i) timers.Tick();  // five seconds with the menu open
  };
  form->PM_Right->Popup(0, 0);
  presenter.RunPosted();
  presenter.choose = "M_Main";
  presenter.whileOpen = nullptr;
  form->PM_Right->Popup(0, 0);
  presenter.RunPosted();
  EXPECT_THAT(clipboard.copies, ElementsAre("two 09", "07:08:09"));
  EXPECT_THAT(presenter.shownCaptions, ::testing::Contains("07:08:09"));
}

TEST_F(StampMenu, ADoubleClickCopiesAFreshMainStampDuringAHoldOff) {
  profiles.Set("Main", "Main", "hh:nn:ss");
  timers.Tick();
  form->PM_Right->Popup(0, 0);
  clock.SetSecond(30);
  // Takes the counter to 39 without refreshing, so the caption lags behind the clock and the
  // double click has something to update.
  timers.Tick();
  EXPECT_EQ(form->M_Main->caption, "07:08:09") << "held";
  form->TrayIcon1DblClick(nullptr);
  EXPECT_THAT(clipboard.copies, ElementsAre("07:08:30"));
  EXPECT_EQ(form->M_Main->caption, "07:08:30");
  EXPECT_EQ(form->Timer1->Tag, 39) << "the double click leaves the hold-off alone";
}

// A copy that could not reach the clipboard must not pass for one: the user would paste what
// was there before.
TEST_F(StampMenu, ACopyThatFailedBeepsAndSaysSoOnceAndChangesNothingElse) {
  profiles.Set("Main", "Main", "hh:nn:ss");
  timers.Tick();
  // The clipboard double logs the text even while held, so copies counts attempts and the notices
  // show which ones failed.
  clipboard.held = true;
  presenter.choose = "M_Main";
  form->PM_Right->Popup(0, 0);
  presenter.RunPosted();
  EXPECT_THAT(clipboard.copies, ElementsAre("07:08:09"));
  EXPECT_EQ(notice.beeps, 1);
  ASSERT_EQ(notice.shown.size(), 1u);
  EXPECT_EQ(notice.shown[0].first, application.title);
  EXPECT_EQ(notice.shown[0].second,
            "クリップボードを他のプログラムが使用中のため、コピーできませんでした。");
  EXPECT_TRUE(application.boxes.empty());
  EXPECT_TRUE(application.errors.empty());
  EXPECT_EQ(form->M_Main->caption, "07:08:09");

  // The double click goes the same way; once the clipboard is free, a copy says nothing.
  form->TrayIcon1DblClick(nullptr);
  EXPECT_EQ(notice.beeps, 2);
  EXPECT_EQ(notice.shown.size(), 2u);
  clipboard.held = false;
  // The presenter still chooses M_Main, so this popup copies too. Of the four logged attempts the
  // first two failed, which keeps beeps and notices at 2.
  form->PM_Right->Popup(0, 0);
  presenter.RunPosted();
  form->TrayIcon1DblClick(nullptr);
  EXPECT_EQ(clipboard.copies.size(), 4u);
  EXPECT_EQ(notice.beeps, 2);
  EXPECT_EQ(notice.shown.size(), 2u);
}

TEST_F(StampMenu, ReloadRefreshesWithoutTouchingTheHoldOff) {
  profiles.Set("Main", "Main", "ss");
  form->PM_Right->Popup(0, 0);
  clock.SetSecond(45);
  presenter.choose = "R1";
  form->PM_Right->Popup(0, 0);
  presenter.RunPosted();
  EXPECT_EQ(form->M_Main->caption, "45");
  // The second popup set the counter to 40 again and no tick has run since, so a reload that
  // changed it would show here.
  EXPECT_EQ(form->Timer1->Tag, 40);
  EXPECT_TRUE(clipboard.copies.empty());
}

TEST_F(StampMenu, StampsAreCopiedByteForByte) {
  struct Case {
    const char* pattern;
    const char* want;
  };
  const Case cases[] = {
      {"\"A&B\"", "A&B"},        // the access-key mark stays in the text
      {"\"&&\"", "&&"},          // the menu shows one "&", the clipboard gets both
      {"\"-\"", "-"},            // shown as a separator line, still the item's text
      {"\"\"", ""},              // renders nothing: an empty text is copied
      {"\"暦\"yyyy", "暦2024"},  // code page 932 bytes pass through
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    clipboard.copies.clear();
    profiles.Set("Main", "Main", c.pattern);
    form->R1Click(nullptr);
    EXPECT_EQ(form->M_Main->caption, c.want);
    form->M_MainClick(nullptr);
    EXPECT_THAT(clipboard.copies, ElementsAre(c.want));
  }
}

// A caption is what the menu shows, which may say more than the stamp; the menu may also hide
// items. Whatever it does to captions and visible flags, every copy takes the rendered stamp.
TEST_F(StampMenu, CopiesTakeTheStampWhateverTheMenuMakesOfItsItems) {
  profiles.Set("Main", "Main", "\"A&B \"ss");
  profiles.Set("Main", "SMenuNum", "2");
  profiles.Set("Menu2", "Name", "\"&two\"");
  profiles.Set("Hotkey", "Key", "Ctrl+Alt+D");
  profiles.Set("Hotkey", "Stamp", "2");
  form->RegisterStampHotkey();
  // Plays a menu that alters its items after a refresh. A copy taken from a caption would carry
  // the added tab and text, and one that depended on visibility would miss the sub stamps.
  presenter.whenChanged = [this](TMenuItem&) {
    form->M_Main->caption += "\t明日";
    for (TMenuItem* item : form->M_Sub) {
      item->caption += "\t明日";
      item->visible = false;
    }
  };
  form->R1Click(nullptr);
  // Proves the hook has run; without the suffix the copies below would show nothing.
  ASSERT_EQ(form->M_Main->caption, "A&B 09\t明日");
  form->M_MainClick(nullptr);
  form->M_2Click(nullptr);
  clock.SetSecond(30);
  form->TrayIcon1DblClick(nullptr);
  form->StampHotkeyPress(hotkeys.SoleId());  // sub stamp 2 of the settings, hidden or not
  EXPECT_THAT(clipboard.copies, ElementsAre("A&B 09", "&two", "A&B 30", "&two"));
}

}  // namespace
}  // namespace koyomaru
