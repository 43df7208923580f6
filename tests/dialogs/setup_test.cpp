/*
 * Exercises the dialog's main pattern, list of sub patterns, previews, header picture and the
 * general course of OK, Cancel and help. A showing loads the main pattern and the list from the
 * file, handlers change the controls alone, and OK writes the differences in one save. Text typed
 * for a new sub pattern belongs to neither the file nor the reload, so it outlives a showing. Many
 * tests call handlers after Show has returned, which works because the handlers act on the form's
 * controls, not on a live window.
 */
#include "dialogs/setup.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "base/errors.h"
#include "dialogs/header_band.h"
#include "dialogs/setup_presets.h"
#include "tests/dialogs/setup_fixture.h"

namespace koyomaru {
namespace {

using namespace setup_testing;

// The pixels in the order the band bitmap takes them: rows from the top.
Rgb PixelAt(const Raster& picture, int x, int y) {
  // In a picture 336 wide and 23 high, (335, 22) gives 22 * 336 + 335 = 7727, the last of 7728
  // pixels. at() throws beyond the end, but an x past the width would silently read from the next
  // row.
  return picture.Pixels().at(static_cast<std::size_t>(y * picture.Width() + x));
}

TEST_F(SetupTest, CreationOffersThePresetsAndStartsEmpty) {
  const Items presets(kSetupPresets.begin(), kSetupPresets.end());
  // Stops the test here on a wrong size, because the fixed indexes below need the full list.
  ASSERT_EQ(presets.size(), 25u);
  EXPECT_EQ(presets.front(), "yyyy/mm/dd");
  EXPECT_EQ(presets[13], "gggee/mm/dd(aaa)");
  EXPECT_EQ(presets[22], "hhnn");
  EXPECT_EQ(presets.back(), "hh\"時\"nn\"分\"ss\"秒\"");
  EXPECT_EQ(form->M_CB.Items, presets);
  EXPECT_EQ(form->CB_Sub.Items, presets);
  EXPECT_EQ(form->M_CB.Text, "");
  EXPECT_EQ(form->CB_Sub.Text, "");
  EXPECT_TRUE(form->ListBox1.Items.empty());
  EXPECT_EQ(form->ListBox1.ItemIndex, -1);
  EXPECT_EQ(form->Button1.Tag, 0);
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(SetupTest, FormCreateClearsTheFlagAndPaintsTheBandAtTheImageSize) {
  // Raised by hand, so the check below proves that FormCreate lowers it and not merely that it
  // began at 0.
  form->Button1.Tag = 1;
  form->FormCreate(form.get());
  EXPECT_EQ(form->Button1.Tag, 0);
  ASSERT_TRUE(form->Image1.Picture.has_value());
  const Raster& band = *form->Image1.Picture;
  ASSERT_EQ(band.Width(), 336);
  ASSERT_EQ(band.Height(), 23);
  EXPECT_EQ(PixelAt(band, 0, 0), (Rgb{128, 128, 255}));
  // At x = 335 the step number is 335 / 2 + 1 = 168, and 127 * 168 / 256 truncates to 83, which
  // gives 128 + 83 = 211.
  EXPECT_EQ(PixelAt(band, 335, 22), (Rgb{211, 211, 255}));
  // Two pixels per step at this width: every pixel pair shares its step's colour.
  for (int y = 0; y < band.Height(); ++y) {
    for (int x = 0; x < band.Width(); ++x) {
      const int i = x / 2 + 1;
      // The product is taken before the division; 127 * (i / 256) would be 0 for each step below
      // 256.
      const auto c = static_cast<std::uint8_t>(128 + 127 * i / 256);
      ASSERT_EQ(PixelAt(band, x, y), (Rgb{c, c, 255})) << x << "," << y;
    }
  }
}

TEST(HeaderBandTest, StepWidthFollowsThePictureWidth) {
  struct Case {
    int width;
    int step;
  };
  // The widths sit around the point where the step grows: the expected step equals width / 256 +
  // 1, so 255 gives 1, 256 gives 2 and 600 gives 3. That keeps the step number at 256 or less, and
  // the shade within a byte.
  for (const Case& c : {Case{100, 1}, Case{255, 1}, Case{256, 2}, Case{600, 3}, Case{1, 1}}) {
    SCOPED_TRACE(c.width);
    Raster picture(c.width, 3);
    PaintHeaderBand(picture);
    for (int x = 0; x < c.width; ++x) {
      const int i = x / c.step + 1;
      const auto shade = static_cast<std::uint8_t>(128 + 127 * i / 256);
      ASSERT_EQ(PixelAt(picture, x, 2), (Rgb{shade, shade, 255})) << x;
    }
  }
}

TEST_F(SetupTest, ShowingLoadsMainPatternAndListFromTheFileBesideTheExecutable) {
  store.Set(kIni, "Main", "Main", "gggee/mm/dd");
  store.Set(kIni, "Main", "SMenuNum", "3");
  // Menu2 is left out on purpose inside this count, and Menu4 lies beyond it.
  store.Set(kIni, "Menu1", "Name", "h:n");
  store.Set(kIni, "Menu3", "Name", "yy\"年\"");
  store.Set(kIni, "Menu4", "Name", "not read");
  form->CB_Sub.Text = "kept";
  Show();
  // No user function was passed, so nothing asked the view to end the showing.
  EXPECT_EQ(viewLog, (Items{"RunModal"}));
  EXPECT_EQ(form->M_CB.Text, "gggee/mm/dd");
  // A missing entry inside the count reads as the default pattern.
  EXPECT_EQ(ListPatterns(), (Items{"h:n", "yyyy/mm/dd", "yy\"年\""}));
  EXPECT_EQ(form->ListBox1.ItemIndex, -1);
  EXPECT_EQ(form->CB_Sub.Text, "kept");
}

TEST_F(SetupTest, MissingFileGivesTheDefaultMainPatternAndAnEmptyList) {
  Show();
  EXPECT_EQ(form->M_CB.Text, "yyyy/mm/dd");
  EXPECT_TRUE(form->ListBox1.Items.empty());
  // The default pattern is shown but not stored merely because the dialog was opened.
  EXPECT_TRUE(store.writes.empty());
}

TEST_F(SetupTest, TheListHoldsTheSubPatternsTheMenuShows) {
  struct Case {
    const char* count;
    std::size_t entries;
  };
  Items stored;
  for (int k = 1; k <= 12; ++k) {
    stored.push_back("p" + std::to_string(k));
    store.Set(kIni, "Menu" + std::to_string(k), "Name", stored.back());
  }
  // The count is held between 0 and 10: "11" and the largest 32-bit int both give ten entries,
  // while a negative, empty or non-numeric text gives none.
  for (const Case& c : {Case{"0", 0}, Case{"-1", 0}, Case{"1", 1}, Case{"10", 10}, Case{"11", 10},
                        Case{"2147483647", 10}, Case{"abc", 0}, Case{"", 0}}) {
    SCOPED_TRACE(c.count);
    store.Set(kIni, "Main", "SMenuNum", c.count);
    // A leftover entry that is also selected shows that loading replaces the list and drops the
    // selection, even when the new list is empty.
    FillList({"left over"});
    form->ListBox1.ItemIndex = 0;
    form->FormShow();
    EXPECT_EQ(ListPatterns(), Items(stored.begin(), stored.begin() + c.entries));
    EXPECT_EQ(form->ListBox1.ItemIndex, -1);
  }
}

TEST_F(SetupTest, EachShowingFindsTheFileAfreshAndOkWritesToTheLatest) {
  Show();
  // The path service reads this member at each call, so the change acts like a file that has moved
  // between two showings.
  ini = "D:\\Moved\\koyomaru.ini";
  store.Set("D:\\Moved\\koyomaru.ini", "Main", "Main", "hhnn");
  Show();
  EXPECT_EQ(form->M_CB.Text, "hhnn");
  form->M_CB.Text = "h:n";
  form->Button1Click(form.get());
  // Without this, the loop below would pass on an empty list of writes.
  ASSERT_FALSE(store.writes.empty());
  for (const Write& write : store.writes) EXPECT_EQ(write.path, "D:\\Moved\\koyomaru.ini");
}

TEST_F(SetupTest, AddAppendsTheTextAsTypedAndKeepsSelectionAndText) {
  FillList({"a", "b"});
  form->ListBox1.ItemIndex = 0;
  form->CB_Sub.Text = " yy/m/d ";
  form->Button4Click(form.get());
  // Adding the same text twice gives two entries: duplicates are allowed and the surrounding
  // spaces are not trimmed.
  form->Button4Click(form.get());
  EXPECT_EQ(ListPatterns(), (Items{"a", "b", " yy/m/d ", " yy/m/d "}));
  EXPECT_EQ(form->ListBox1.ItemIndex, 0);
  EXPECT_EQ(form->CB_Sub.Text, " yy/m/d ");
  EXPECT_TRUE(app.boxes.empty());
}

TEST_F(SetupTest, AddRefusesAFullListBeforeAnEmptyText) {
  const Box full{"11個以上のアイテムを追加することは出来ません。", "エラー", kWarning};
  const Box empty{"何か文字を入力して下さい", "エラー", kWarning};
  struct Case {
    int entries;
    const char* text;
    std::vector<Box> boxes;
    int entriesAfter;
  };
  // With ten entries and no text both refusals apply, and the one about the full list wins. Nine
  // entries still leave room for one more.
  for (const Case& c : {Case{9, "x", {}, 10}, Case{10, "x", {full}, 10}, Case{10, "", {full}, 10},
                        Case{0, "", {empty}, 0}, Case{9, "", {empty}, 9}}) {
    SCOPED_TRACE(std::to_string(c.entries) + " '" + c.text + "'");
    // The application double collects boxes across cases, so each case starts from none.
    app.boxes.clear();
    FillList(Items(static_cast<std::size_t>(c.entries), "p"));
    form->CB_Sub.Text = c.text;
    form->Button4Click(form.get());
    EXPECT_EQ(app.boxes, c.boxes);
    EXPECT_EQ(static_cast<int>(form->ListBox1.Items.size()), c.entriesAfter);
  }
}

TEST_F(SetupTest, DeleteUpAndDownMoveTheSelectedEntry) {
  enum Op { kDelete, kUp, kDown };
  struct Case {
    const char* name;
    Op op;
    int selected;
    Items after;
    int selectedAfter;
  };
  // Up and Down carry the selection along with the entry, Delete leaves nothing selected, and a
  // move past either end or without a selection changes nothing.
  const Case cases[] = {
      {"delete middle", kDelete, 1, {"a", "c"}, -1},
      {"delete last", kDelete, 2, {"a", "b"}, -1},
      {"delete without selection", kDelete, -1, {"a", "b", "c"}, -1},
      {"up", kUp, 2, {"a", "c", "b"}, 1},
      {"up on first", kUp, 0, {"a", "b", "c"}, 0},
      {"up without selection", kUp, -1, {"a", "b", "c"}, -1},
      {"down", kDown, 0, {"b", "a", "c"}, 1},
      {"down on last", kDown, 2, {"a", "b", "c"}, 2},
      {"down without selection", kDown, -1, {"a", "b", "c"}, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FillList({"a", "b", "c"});
    form->ListBox1.ItemIndex = c.selected;
    form->CB_Sub.Text = "typed";
    if (c.op == kDelete) form->Button5Click(form.get());
    if (c.op == kUp) form->Button6Click(form.get());
    if (c.op == kDown) form->Button7Click(form.get());
    EXPECT_EQ(ListPatterns(), c.after);
    EXPECT_EQ(form->ListBox1.ItemIndex, c.selectedAfter);
    // Moving the selection from code is not a user's selection: the edit text stays.
    EXPECT_EQ(form->CB_Sub.Text, "typed");
  }
}

TEST_F(SetupTest, UpThenDownRestoresTheOrderAndKeepsTheEntrySelected) {
  FillList({"a", "b", "c"});
  form->ListBox1.ItemIndex = 1;
  form->Button6Click(form.get());
  // Works because the selection followed b: Up gives b a c with place 0 selected, and Down then
  // moves that same entry back to place 1.
  form->Button7Click(form.get());
  EXPECT_EQ(ListPatterns(), (Items{"a", "b", "c"}));
  EXPECT_EQ(form->ListBox1.ItemIndex, 1);
}

TEST_F(SetupTest, SelectingAnEntryCopiesItForEditing) {
  FillList({"a", "b"});
  form->CB_Sub.Text = "typed";
  // Nothing is selected yet, so the click must leave the typed text alone.
  form->ListBox1Click(form.get());
  EXPECT_EQ(form->CB_Sub.Text, "typed");
  form->ListBox1.ItemIndex = 1;
  form->ListBox1Click(form.get());
  EXPECT_EQ(form->CB_Sub.Text, "b");
}

TEST_F(SetupTest, OkWritesMainEntriesAndTheCountLastThenRaisesTheFlagAndCloses) {
  const int result = Show([this] {
    form->M_CB.Text = "ggge/m/d(aaa)";
    FillList({"h\"時\"n\"分\"", "yy/mm/dd", "yy/mm/dd"});
    form->Button1Click(form.get());
  });
  EXPECT_EQ(result, kModalResultOk);
  // The count follows the entries it covers, and the two equal patterns are written to sections of
  // their own.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Main", "ggge/m/d(aaa)"},
                                              {kIni, "Menu1", "Name", "h\"時\"n\"分\""},
                                              {kIni, "Menu2", "Name", "yy/mm/dd"},
                                              {kIni, "Menu3", "Name", "yy/mm/dd"},
                                              {kIni, "Main", "SMenuNum", "3"}}));
  EXPECT_EQ(store.saves, 1);
  EXPECT_EQ(form->Button1.Tag, 1);
  // The number logged by EndModal is the modal result, here that of OK.
  EXPECT_EQ(viewLog, (Items{"RunModal", "EndModal 1"}));
}

TEST_F(SetupTest, OkWithEmptyMainAndListKeepsMainAndWritesZero) {
  store.Set(kIni, "Main", "Main", "hhnn");
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "old");
  Show();
  form->M_CB.Text = "";
  FillList({});
  form->Button1Click(form.get());
  // An empty main box counts as nothing to save, so the old pattern survives. An empty list is
  // saved through its count alone, and Menu1 stays in the file outside that count.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "SMenuNum", "0"}}));
  EXPECT_EQ(store.Get(kIni, "Main", "Main"), "hhnn");
  EXPECT_EQ(store.Get(kIni, "Menu1", "Name"), "old");
}

TEST_F(SetupTest, OkAfterACountAboveTenKeepsTheTenTheMenuShowedAndLeavesTheRest) {
  store.Set(kIni, "Main", "SMenuNum", "12");
  for (int k = 1; k <= 12; ++k) {
    store.Set(kIni, "Menu" + std::to_string(k), "Name", "p" + std::to_string(k));
  }
  // The list was cut to ten entries on loading. Once OK saves any change here, the count is
  // brought into line as well and goes from 12 to 10, although the user never touched the list.
  Show([this] {
    form->M_CB.Text = "hhnn";  // the only change the user makes
    form->Button1Click(form.get());
  });
  // The entries the user left alone keep their keys; the count says what the list holds.
  EXPECT_EQ(store.writes,
            (std::vector<Write>{{kIni, "Main", "Main", "hhnn"}, {kIni, "Main", "SMenuNum", "10"}}));
  EXPECT_EQ(store.Get(kIni, "Menu11", "Name"), "p11");
  EXPECT_EQ(store.Get(kIni, "Menu12", "Name"), "p12");
}

TEST_F(SetupTest, ShrinkingTheListLeavesTheHigherSectionsUnread) {
  store.Set(kIni, "Main", "SMenuNum", "5");
  for (int k = 1; k <= 5; ++k) store.Set(kIni, "Menu" + std::to_string(k), "Name", "p");
  Show();
  form->ListBox1.ItemIndex = 0;
  form->Button5Click(form.get());
  // Deleting clears the selection, so the first entry must be selected again before the next
  // delete.
  form->ListBox1.ItemIndex = 0;
  form->Button5Click(form.get());
  form->Button1Click(form.get());
  EXPECT_EQ(store.Get(kIni, "Main", "SMenuNum"), "3");
  EXPECT_EQ(store.Get(kIni, "Menu5", "Name"), "p");
  // The sections above the new count still exist, so this showing proves that the count alone
  // decides how many are read.
  Show();
  EXPECT_EQ(form->ListBox1.Items.size(), 3u);
}

TEST_F(SetupTest, ARefusedSaveRaisesTheFileErrorWritesNothingAndLeavesTheDialogOpen) {
  struct Case {
    const char* name;
    ProfileWrite refusal;
    const char* message;
  };
  const Case cases[] = {
      {"refused", ProfileWrite::kRefused, "C:\\Tools\\koyomaru.ini に書き込めません"},
      {"denied by the permissions", ProfileWrite::kDenied,
       "ファイルやフォルダーのアクセス許可で置き換えが許されていないため、"
       "C:\\Tools\\koyomaru.ini に書き込めません"},
      {"held by another program", ProfileWrite::kHeld,
       "ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いたままのため、"
       "C:\\Tools\\koyomaru.ini に書き込めません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values.clear();
    store.Set(kIni, "Main", "SMenuNum", "1");
    store.Set(kIni, "Menu1", "Name", "old");
    // A full copy of the values, so the comparison after the refusal covers keys the dialog did
    // not mean to change as well.
    const auto before = store.values;
    store.refusal.reset();
    Show([&] {
      form->M_CB.Text = "hhnn";
      FillList({"a", "b"});
      form->HK_Key.Text = "Ctrl+Alt+D";
      // Set during the showing, just before OK, so loading and editing run undisturbed.
      store.refusal = c.refusal;
      try {
        form->Button1Click(form.get());
        // Reached only if the handler returns normally, which would mean the refusal was
        // swallowed.
        ADD_FAILURE() << "the refused save went unreported";
      } catch (const Exception& error) {
        // The refusal comes out of the click handler as an exception. It is caught inside the user
        // function, so the state of the open dialog can still be checked.
        EXPECT_STREQ(error.what(), c.message);
      }
      EXPECT_TRUE(form->Showing());
      EXPECT_EQ(form->M_CB.Text, "hhnn");
      EXPECT_EQ(ListPatterns(), (Items{"a", "b"}));
    });
    EXPECT_EQ(viewLog, (Items{"RunModal"}));  // nothing ended the modal showing
    // A single attempt was refused; separate saves for patterns and hotkey could have left the
    // file half changed.
    EXPECT_EQ(store.refused, 1);
    store.refused = 0;
    // One save for the patterns, their count and the hotkey: refused, it wrote none of them.
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(store.values, before);
    EXPECT_EQ(form->Button1.Tag, 0);
    EXPECT_EQ(runKey.writes, 0);
  }
}

TEST_F(SetupTest, OkAgainWithTheFlagRaisedLeavesItRaised) {
  Show();
  form->Button1Click(form.get());
  Show();
  // This second OK has nothing to save, yet it must not lower the flag that the first one raised.
  form->Button1Click(form.get());
  EXPECT_EQ(form->Button1.Tag, 1);
}

TEST_F(SetupTest, CancelClosesWithoutWritingAndTheNextShowingReloads) {
  store.Set(kIni, "Main", "Main", "hhnn");
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "h:n");
  const int result = Show([this] {
    form->M_CB.Text = "changed";
    form->CB_Sub.Text = "typed";
    // Adding changes the list in the dialog alone, so Cancel needs no undo: the next showing
    // reloads the list from the file.
    form->Button4Click(form.get());
    form->Button3Click(form.get());
  });
  EXPECT_EQ(result, kModalResultCancel);
  EXPECT_EQ(viewLog, (Items{"RunModal", "EndModal 2"}));
  EXPECT_TRUE(store.writes.empty());
  EXPECT_EQ(form->Button1.Tag, 0);
  Show();
  EXPECT_EQ(form->M_CB.Text, "hhnn");
  EXPECT_EQ(ListPatterns(), (Items{"h:n"}));
  // The sub pattern box is not loaded from the file, so the typed text is still there.
  EXPECT_EQ(form->CB_Sub.Text, "typed");
}

TEST_F(SetupTest, SavedPatternsReadBackByteForByte) {
  Show();
  form->M_CB.Text = "gggee\"年\"mm\"月\"dd\"日\"(aaaa)";
  // The characters =, ;, # and the double quote have a meaning in INI files, so they are the ones
  // most likely to be lost on the way.
  FillList({"ｶﾅ=表示", "h\"時\"", "a;b # c"});
  form->Button1Click(form.get());
  // Emptied so that the texts checked below must come from the store and not from leftovers in the
  // controls.
  form->M_CB.Text.clear();
  form->ListBox1.Items.clear();
  Show();
  EXPECT_EQ(form->M_CB.Text, "gggee\"年\"mm\"月\"dd\"日\"(aaaa)");
  EXPECT_EQ(ListPatterns(), (Items{"ｶﾅ=表示", "h\"時\"", "a;b # c"}));
}

TEST_F(SetupTest, HelpButtonOpensTheHelpContents) {
  form->Button2Click(form.get());
  ASSERT_EQ(app.helpCommands.size(), 1u);
  EXPECT_EQ(app.helpCommands[0].first, kHelpFinder);
  EXPECT_EQ(app.helpCommands[0].second, 0u);
}

TEST_F(SetupTest, ASecondShowingWhileShownIsRefusedWithoutTouchingTheEdits) {
  // The stamp menu's settings item stays usable while the dialog is open.
  class ReenteringView : public FormView {
   public:
    explicit ReenteringView(TF_Setup& form) : form_(form) {}
    int RunModal() override {
      // Reloading would replace this text with the default pattern, so it reveals a refusal that
      // comes too late. ShowModal calls RunModal, which makes the call below a nested showing.
      form_.M_CB.Text = "edited";
      EXPECT_THROW(form_.ShowModal(), EInvalidOperation);
      EXPECT_EQ(form_.M_CB.Text, "edited");
      return kModalResultCancel;
    }
    void EndModal(int) override {}
    void PostRelease() override {}

   private:
    TF_Setup& form_;
  };
  form->SetView(std::make_unique<ReenteringView>(*form));
  // Called on the form directly, because Show would set up the recording view that was just
  // replaced.
  EXPECT_EQ(form->ShowModal(), kModalResultCancel);
}

TEST_F(SetupTest, PreviewsShowWhatEachBoxGivesNowAndItsFirstTrap) {
  store.Set(kIni, "Main", "Main", "yyyy年mm月dd日");
  form->CB_Sub.Text = "hh:nn";
  Show();
  // The unquoted characters vanish from the stamp. The warning names the first of the three, while
  // the suggested pattern quotes them all.
  EXPECT_EQ(form->MainPreview,
            (PatternPreviewState{"19980715", "※「年」は引用符で囲まないと表示されません",
                                 "yyyy\"年\"mm\"月\"dd\"日\""}));
  EXPECT_EQ(form->SubPreview, (PatternPreviewState{"21:05", "", std::nullopt}));

  // Typing, and the ticks of the clock, come in through the change handler.
  form->CB_Sub.Text = "h時m分";
  // Moments count in days, so 1.0 / 24 adds one hour and 21:05 becomes 22:05.
  now += 1.0 / 24;
  form->PatternChange(form.get());
  EXPECT_EQ(form->MainPreview.Stamp, "19980715");
  // This is hour 22 followed by month 7. With 時 unquoted, m gives the month; in the quoted form
  // the same letter gives the minutes, as the stamp 21時5分 in the next test shows.
  EXPECT_EQ(form->SubPreview.Stamp, "227");
  EXPECT_EQ(form->SubPreview.Warning, "※「時」は引用符で囲まないと表示されません");

  // Choosing an entry of the list puts it in the sub-pattern box, and its preview follows.
  FillList({"'abc"});
  form->ListBox1.ItemIndex = 0;
  form->ListBox1Click(form.get());
  // The unclosed quote takes the rest of the text literally, and no fix is offered for it.
  EXPECT_EQ(form->SubPreview,
            (PatternPreviewState{"abc", "※引用符 ' が閉じていません（後ろはすべてそのまま出ます）",
                                 std::nullopt}));
}

TEST_F(SetupTest, FixButtonsPutTheSuggestedPatternInTheirBoxOnly) {
  store.Set(kIni, "Main", "Main", "h時m分");
  form->CB_Sub.Text = "yy年";
  Show([&] {
    form->MainFixClick(form.get());
    EXPECT_EQ(form->M_CB.Text, "h\"時\"m\"分\"");
    EXPECT_EQ(form->MainPreview, (PatternPreviewState{"21時5分", "", std::nullopt}));
    EXPECT_EQ(form->CB_Sub.Text, "yy年");
    form->SubFixClick(form.get());
    EXPECT_EQ(form->CB_Sub.Text, "yy\"年\"");
    EXPECT_EQ(form->SubPreview.Stamp, "98年");
    // Without a fix the button changes nothing.
    form->SubFixClick(form.get());
    EXPECT_EQ(form->CB_Sub.Text, "yy\"年\"");
  });
  EXPECT_TRUE(store.writes.empty()) << "a fix is saved only by OK";
}

TEST_F(SetupTest, OkSavesWhatIsTypedWarningsOrNot) {
  Show([&] {
    form->M_CB.Text = "h時m分";
    form->CB_Sub.Text = "'unclosed";
    // The button adds this text in spite of its open quote. Warnings about a pattern inform the
    // user but block neither adding nor saving.
    form->Button4Click(form.get());
    // Assigning Text in code does not refresh the preview; the change handler does.
    form->PatternChange(form.get());
    EXPECT_FALSE(form->MainPreview.Warning.empty());
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Main", "Main"), "h時m分");
  EXPECT_EQ(store.Get(kIni, "Menu1", "Name"), "'unclosed");
}

TEST_F(SetupTest, ACharacterShiftJisLacksIsNamedAndNeverSavedAsAQuestionMark) {
  // What the window reads from a box holding "yyyy/mm/dd 𠮷田": the character in its "?" form,
  // and named.
  constexpr char32_t kYoshi = 0x20BB7;
  Show([&] {
    // One character appears as two question marks here: U+20BB7 lies above U+FFFF and takes two
    // UTF-16 units. The list of code points beside the text tells such marks from question marks
    // the user typed.
    form->M_CB.Text = "yyyy/mm/dd ??田";
    form->M_CB.Unrepresentable = {kYoshi};
    form->CB_Sub.Text = "h:n ??";
    // Two characters with one mark each; the warning and the refusal name the first alone.
    form->CB_Sub.Unrepresentable = {0xD55C, 0xAD6D};
    form->PatternChange(form.get());
    EXPECT_EQ(form->MainPreview.Warning, "※U+20BB7 は Shift_JIS にない文字のため保存できません");
    EXPECT_EQ(form->SubPreview.Warning, "※U+D55C は Shift_JIS にない文字のため保存できません");
    EXPECT_FALSE(form->MainPreview.Fix);

    // Unlike a mere pattern warning, a character that cannot be stored stops both adding and OK.
    // Each shows its own box, in the order of the clicks, and neither changes the list or the
    // file.
    form->Button4Click(form.get());
    EXPECT_TRUE(form->ListBox1.Items.empty());
    form->Button1Click(form.get());
  });
  EXPECT_TRUE(store.writes.empty());
  ASSERT_EQ(app.boxes.size(), 2u);
  EXPECT_EQ(app.boxes[0].text,
            "サブ形式を追加できません: U+D55C は Shift_JIS にない文字のため保存できません");
  EXPECT_EQ(app.boxes[1].text,
            "メイン形式を保存できません: U+20BB7 は Shift_JIS にない文字のため保存できません");
  EXPECT_EQ(app.boxes[1].caption, "エラー");
}

TEST_F(SetupTest, AListChoiceReplacesUnrepresentableTextAndItsWarning) {
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "h:n");
  Show([&] {
    form->CB_Sub.Text = "Jos? h:n";
    form->CB_Sub.Unrepresentable = {0xE9};
    form->PatternChange(form.get());
    ASSERT_NE(form->SubPreview.Warning, "");
    form->ListBox1.ItemIndex = 0;
    // Choosing an entry must clear the recorded characters together with the text; otherwise the
    // sound pattern from the list would still be refused.
    form->ListBox1Click(form.get());
    EXPECT_EQ(form->CB_Sub.Text, "h:n");
    EXPECT_TRUE(form->CB_Sub.Unrepresentable.empty());
    EXPECT_EQ(form->SubPreview.Warning, "");
    // Adding succeeds now, which shows that the earlier obstacle is really gone and not just its
    // warning.
    form->Button4Click(form.get());
    EXPECT_EQ(ListPatterns(), (std::vector<std::string>{"h:n", "h:n"}));
  });
}

}  // namespace
}  // namespace koyomaru
