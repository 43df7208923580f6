// The settings dialog's document styles: each item's 数字 / 元年 / 年度 beside its day, what the
// list shows of them, the month the fiscal year starts in, and that only what the user changed
// is saved.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "dialogs/item_options.h"
#include "dialogs/setup.h"
#include "tests/dialogs/setup_fixture.h"

namespace koyomaru {
namespace {

using namespace setup_testing;

constexpr int kHalfWidth = 0, kFullWidth = 1, kKanji = 2, kDaiji = 3;

class SetupStylesTest : public SetupTest {
 protected:
  // The style of the latest check of each box: the main box's first, the sub box's second.
  StampStyle MainStyle() const { return styles.at(styles.size() - 2); }
  StampStyle SubStyle() const { return styles.back(); }
};

TEST(ItemOptionsTest, EachDigitsValueShowsAsItsChoiceAndAnUnknownOneAsHalfWidthWithAFinding) {
  struct Case {
    const char* digits;
    int choice;
    bool finding;
  };
  for (const Case& c : {Case{"", kHalfWidth, false}, Case{"full", kFullWidth, false},
                        Case{" Kanji ", kKanji, false}, Case{"DAIJI", kDaiji, false},
                        Case{"xyz", kHalfWidth, true}, Case{"kanji2", kHalfWidth, true}}) {
    SCOPED_TRACE(c.digits);
    EXPECT_EQ(DigitChoiceOf(c.digits), c.choice);
    EXPECT_EQ(!DigitsFinding(c.digits).empty(), c.finding);
  }
  EXPECT_EQ(DigitsFinding("xyz"), "数字の書き方「xyz」は使えません（半角で出します）");
  // Each choice saves a value that shows it again.
  for (std::size_t i = 0; i < kDigitChoices.size(); ++i) {
    EXPECT_EQ(DigitChoiceOf(DigitStyleName(kDigitChoices[i].style)), static_cast<int>(i));
  }
}

TEST(ItemOptionsTest, TheListShowsTheOptionsAfterTheDayLeavingOutWhatDoesNotApply) {
  struct Case {
    StampItem item;
    const char* line;
  };
  const Case cases[] = {
      {{"yy/m/d", "+1d", "kanji", true, true}, "yy/m/d  [明日] [漢数字・元年・年度]"},
      {{"yy/m/d", "", "kanji", true, true}, "yy/m/d  [漢数字・元年・年度]"},
      {{"yy/m/d", "+1d", "full"}, "yy/m/d  [明日] [全角]"},
      {{"yy/m/d", "", "daiji", false, true}, "yy/m/d  [大字・年度]"},
      {{"ge", "", "", true}, "ge  [元年]"},
      // Digits that render as ASCII add nothing, however the file spells them.
      {{"yy/m/d", "+1d", "xyz"}, "yy/m/d  [明日]"},
      {{"yy/m/d", "", "xyz", false, true}, "yy/m/d  [年度]"},
      {{"yy/m/d"}, "yy/m/d"},
      // The key last, in the menu's spelling; a text naming no key as the file has it.
      {{"yy/m/d", "+1d", "kanji", true, true, "alt+ctrl+2"},
       "yy/m/d  [明日] [漢数字・元年・年度] [Ctrl+Alt+2]"},
      {{"yy/m/d", "", "", false, false, "Ctrl+Alt+2"}, "yy/m/d  [Ctrl+Alt+2]"},
      {{"yy/m/d", "+1d", "", false, false, "Ctrl+Hyper"}, "yy/m/d  [明日] [Ctrl+Hyper]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(ListLineOf(c.item), c.line);
  }
}

TEST_F(SetupStylesTest, ShowingGivesEachItemItsOptionsAndThePreviewItsStyle) {
  store.Set(kIni, "Main", "Digits", "kanji");
  store.Set(kIni, "Main", "Gannen", "1");
  store.Set(kIni, "Main", "SMenuNum", "2");
  store.Set(kIni, "Menu1", "Name", "a");
  store.Set(kIni, "Menu1", "Digits", "full");
  store.Set(kIni, "Menu1", "FiscalYear", "1");
  store.Set(kIni, "Menu2", "Name", "b");
  store.Set(kIni, "Calendar", "FiscalYearStart", "10");
  Show();
  EXPECT_EQ(form->CB_MainDigits.Items, (Items{"半角", "全角", "漢数字", "大字"}));
  EXPECT_EQ(form->CB_MainDigits.ItemIndex, kKanji);
  EXPECT_TRUE(form->CB_MainGannen.Checked);
  EXPECT_FALSE(form->CB_MainFiscal.Checked);
  EXPECT_EQ(form->CB_FiscalStart.ItemIndex, 9);
  EXPECT_EQ(form->L_HolidayNote.Caption, "");
  EXPECT_EQ(MainStyle(), (StampStyle{DigitStyle::kKanji, true, false, 10}));
  EXPECT_EQ(form->ListLines(), (Items{"a  [全角・年度]", "b"}));

  // Choosing an entry shows its options, and the preview follows them.
  SelectEntry(0);
  EXPECT_EQ(form->CB_SubDigits.ItemIndex, kFullWidth);
  EXPECT_FALSE(form->CB_SubGannen.Checked);
  EXPECT_TRUE(form->CB_SubFiscal.Checked);
  EXPECT_EQ(SubStyle(), (StampStyle{DigitStyle::kFullWidth, false, true, 10}));
  SelectEntry(1);
  EXPECT_EQ(form->CB_SubDigits.ItemIndex, kHalfWidth);
  EXPECT_FALSE(form->CB_SubFiscal.Checked);
  EXPECT_TRUE(SubStyle().IsPlain());

  // The boxes as the user sets them, and the fiscal start month, reach the preview at once.
  form->CB_MainDigits.ItemIndex = kDaiji;
  form->CB_MainGannen.Checked = false;
  form->CB_MainFiscal.Checked = true;
  form->CB_FiscalStart.ItemIndex = 0;
  form->PatternChange(form.get());
  EXPECT_EQ(MainStyle(), (StampStyle{DigitStyle::kDaiji, false, true, 1}));
}

// The fiscal steps of a day count from the month the box shows, as the year tokens do.
TEST_F(SetupStylesTest, AFiscalDayInThePreviewCountsFromTheChosenMonth) {
  Show();
  form->M_CB.Text = "yyyy/mm/dd";
  form->CB_MainDay.Text = "eofy";
  for (const auto& [choice, stamp] :
       {std::pair{3, "1999/03/31"}, std::pair{9, "1998/09/30"}, std::pair{0, "1998/12/31"}}) {
    SCOPED_TRACE(stamp);
    form->CB_FiscalStart.ItemIndex = choice;
    form->PatternChange(form.get());
    EXPECT_EQ(form->MainPreview.Stamp.substr(0, 10), stamp);
  }
}

// An unknown Digits value renders as ASCII: the box shows 半角 and says why under the item; OK
// with the box untouched keeps the value, a choice replaces it.
TEST_F(SetupStylesTest, AnUnknownDigitsValueIsNamedAndKeptUntilAnotherIsChosen) {
  store.Set(kIni, "Main", "Digits", "xyz");
  Show();
  EXPECT_EQ(form->CB_MainDigits.ItemIndex, kHalfWidth);
  EXPECT_EQ(form->MainPreview.Warning, "※数字の書き方「xyz」は使えません（半角で出します）");
  EXPECT_TRUE(MainStyle().IsPlain());
  // The pattern's own trap comes first, with its fix.
  form->M_CB.Text = "yyyy年";
  form->PatternChange(form.get());
  EXPECT_NE(form->MainPreview.Warning.find("年"), std::string::npos);
  EXPECT_TRUE(form->MainPreview.Fix);
  form->M_CB.Text = "yyyy/mm/dd";

  form->CB_MainDigits.ItemIndex = kFullWidth;
  form->PatternChange(form.get());
  EXPECT_EQ(form->MainPreview.Warning, "");
  form->Button1Click(form.get());
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Digits", "full"}}));
}

TEST_F(SetupStylesTest, OkWritesExactlyTheOptionsTheUserChanged) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, const char*>> stored;  // [Main]
    int digits;
    bool gannen, fiscalYear;
    std::vector<Write> writes;
  };
  const Case cases[] = {
      {"漢数字 and 元年",
       {},
       kKanji,
       true,
       false,
       {{kIni, "Main", "Digits", "kanji"}, {kIni, "Main", "Gannen", "1"}}},
      {"年度 alone",
       {{"Digits", "Kanji"}},
       kKanji,
       false,
       true,
       {{kIni, "Main", "FiscalYear", "1"}}},
      {"back to 半角 and off",
       {{"Digits", "daiji"}, {"Gannen", "1"}},
       kHalfWidth,
       false,
       false,
       {{kIni, "Main", "Digits", std::nullopt}, {kIni, "Main", "Gannen", std::nullopt}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    store.values.clear();
    store.writes.clear();
    store.Set(kIni, "Main", "Main", "yyyy/mm/dd");
    for (const auto& [key, value] : c.stored) store.Set(kIni, "Main", key, value);
    Show([&] {
      form->CB_MainDigits.ItemIndex = c.digits;
      form->CB_MainGannen.Checked = c.gannen;
      form->CB_MainFiscal.Checked = c.fiscalYear;
      form->Button1Click(form.get());
    });
    EXPECT_EQ(store.writes, c.writes);
  }
}

TEST_F(SetupStylesTest, AddAndChangePutTheOptionsInTheEntry) {
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "a");
  store.Set(kIni, "Menu1", "Digits", "xyz");
  Show();
  SelectEntry(0);
  EXPECT_EQ(form->SubPreview.Warning, "※数字の書き方「xyz」は使えません（半角で出します）");
  // 変更 with the 数字 box untouched keeps the entry's value; 元年 is the user's.
  form->CB_SubGannen.Checked = true;
  form->B_ChangeClick(form.get());
  EXPECT_EQ(form->ListBox1.Items[0], (StampItem{"a", "", "xyz", true, false}));

  form->CB_Sub.Text = "ge";
  form->CB_SubDigits.ItemIndex = kKanji;
  form->CB_SubFiscal.Checked = true;
  form->Button4Click(form.get());
  ASSERT_EQ(form->ListBox1.Items.size(), 2u);
  EXPECT_EQ(form->ListBox1.Items[1], (StampItem{"ge", "", "kanji", true, true}));
  EXPECT_EQ(form->ListLines(), (Items{"a  [元年]", "ge  [漢数字・元年・年度]"}));
  EXPECT_TRUE(app.boxes.empty());

  form->Button1Click(form.get());
  EXPECT_EQ(store.Get(kIni, "Menu1", "Digits"), "xyz");
  EXPECT_EQ(store.Get(kIni, "Menu1", "Gannen"), "1");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Name"), "ge");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Digits"), "kanji");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Gannen"), "1");
  EXPECT_EQ(store.Get(kIni, "Menu2", "FiscalYear"), "1");
}

TEST_F(SetupStylesTest, TheFiscalStartMonthShowsABadValueAsAprilAndSavesOnlyAChange) {
  EXPECT_EQ(form->CB_FiscalStart.Items.size(), 12u);
  EXPECT_EQ(form->CB_FiscalStart.Items.front(), "1月");
  EXPECT_EQ(form->CB_FiscalStart.Items.back(), "12月");
  struct Case {
    const char* stored;  // nullptr: no key
    int shown;
    const char* note;
    int chosen;
    std::vector<Write> writes;
  };
  const Case cases[] = {
      {nullptr, 3, "", 3, {}},
      {"04", 3, "", 3, {}},
      {"13", 3, "※年度始めの月「13」は使えません（4月で数えます）", 3, {}},
      {nullptr, 3, "", 0, {{kIni, "Calendar", "FiscalYearStart", "1"}}},
      // April is what no key means.
      {"10", 9, "", 3, {{kIni, "Calendar", "FiscalYearStart", std::nullopt}}},
      {"13",
       3,
       "※年度始めの月「13」は使えません（4月で数えます）",
       9,
       {{kIni, "Calendar", "FiscalYearStart", "10"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored ? c.stored : "no key");
    store.values.clear();
    store.writes.clear();
    if (c.stored) store.Set(kIni, "Calendar", "FiscalYearStart", c.stored);
    Show([&] {
      EXPECT_EQ(form->CB_FiscalStart.ItemIndex, c.shown);
      EXPECT_EQ(form->L_HolidayNote.Caption, c.note);
      form->CB_FiscalStart.ItemIndex = c.chosen;
      form->PatternChange(form.get());
      // A month chosen is one the program counts with.
      if (c.chosen != c.shown) {
        EXPECT_EQ(form->L_HolidayNote.Caption, "");
      }
      form->Button1Click(form.get());
    });
    EXPECT_EQ(store.writes, c.writes);
  }
}

}  // namespace
}  // namespace koyomaru
