// The settings dialog's days: the day beside each pattern box, each list entry's day, and the
// closed days and holidays file that business days step over.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "days/day_expression.h"
#include "dialogs/day_choice.h"
#include "dialogs/item_options.h"
#include "dialogs/setup.h"
#include "tests/dialogs/setup_fixture.h"

namespace koyomaru {
namespace {

using namespace setup_testing;

class SetupDaysTest : public SetupTest {
 protected:
  // Sub items "a", "b", "c" of the days given, empty for none.
  void StoreList(const Items& offsets) {
    store.Set(kIni, "Main", "SMenuNum", std::to_string(offsets.size()));
    for (std::size_t i = 0; i < offsets.size(); ++i) {
      const std::string section = "Menu" + std::to_string(i + 1);
      store.Set(kIni, section, "Name", std::string(1, static_cast<char>('a' + i)));
      if (!offsets[i].empty()) store.Set(kIni, section, "Offset", offsets[i]);
    }
  }
};

TEST(DayChoiceTest, EveryOfferedDayIsADayAndShowsAsItself) {
  for (std::string_view choice : kDayChoices) {
    SCOPED_TRACE(std::string(choice));
    const TypedDay typed = OffsetOfTyped(choice);
    EXPECT_EQ(typed.error, "");
    EXPECT_EQ(DayTextOf(typed.offset), choice);
  }
}

TEST(DayChoiceTest, WhatIsTypedIsStoredCanonicalAndTodayAsNothing) {
  struct Case {
    const char* typed;
    const char* offset;
  };
  for (const Case& c : {Case{"", ""}, Case{"  ", ""}, Case{"今日", ""}, Case{"+0d", ""},
                        Case{"明日", "+1d"}, Case{"来週月曜", "+1w mon"}, Case{"３営業日後", "+3b"},
                        Case{"EOM  -0B", "eom -0b"}, Case{"+1m -1b", "+1m -1b"}}) {
    SCOPED_TRACE(c.typed);
    const TypedDay typed = OffsetOfTyped(c.typed);
    EXPECT_EQ(typed.error, "");
    EXPECT_EQ(typed.offset, c.offset);
  }
  const TypedDay bad = OffsetOfTyped("+1d +2x");
  EXPECT_EQ(bad.offset, "");
  EXPECT_NE(bad.error.find("+2x"), std::string::npos) << bad.error;
}

TEST(DayChoiceTest, TheListShowsTheDayBesideThePatternUnlessToday) {
  EXPECT_EQ(ListLineOf({"yyyy/mm/dd", ""}), "yyyy/mm/dd");
  EXPECT_EQ(ListLineOf({"yyyy/mm/dd", "+1d"}), "yyyy/mm/dd  [明日]");
  EXPECT_EQ(ListLineOf({"h:n", "+1m -1b"}), "h:n  [+1m -1b]");
  // A stored text that is no expression is shown as it is, to be mended.
  EXPECT_EQ(ListLineOf({"h:n", "+1x"}), "h:n  [+1x]");
}

TEST_F(SetupDaysTest, ShowingGivesEachItemItsStoredDay) {
  store.Set(kIni, "Main", "Offset", "+1d");
  StoreList({"+1w mon", "", "+1x"});
  Show();
  EXPECT_EQ(form->CB_MainDay.Text, "明日");
  EXPECT_EQ(ListPatterns(), (Items{"a", "b", "c"}));
  EXPECT_EQ(form->ListLines(), (Items{"a  [来週月曜]", "b", "c  [+1x]"}));
  for (const auto& [index, day] :
       std::vector<std::pair<int, std::string>>{{0, "来週月曜"}, {1, "今日"}, {2, "+1x"}}) {
    form->ListBox1.ItemIndex = index;
    form->ListBox1Click(form.get());
    EXPECT_EQ(form->CB_SubDay.Text, day);
  }
  // A file without offsets shows today in the main box.
  store.values.clear();
  Show();
  EXPECT_EQ(form->CB_MainDay.Text, "今日");
}

TEST_F(SetupDaysTest, DeleteUpAndDownMoveEachPatternWithItsDay) {
  enum Op { kDelete, kUp, kDown };
  struct Case {
    const char* name;
    Op op;
    int selected;
    Items lines;
  };
  const Case cases[] = {
      {"delete", kDelete, 0, {"b", "c  [翌営業日]"}},
      {"up", kUp, 2, {"a  [明日]", "c  [翌営業日]", "b"}},
      {"down", kDown, 0, {"b", "a  [明日]", "c  [翌営業日]"}},
  };
  StoreList({"+1d", "", "+1b"});
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show();
    form->ListBox1.ItemIndex = c.selected;
    if (c.op == kDelete) form->Button5Click(form.get());
    if (c.op == kUp) form->Button6Click(form.get());
    if (c.op == kDown) form->Button7Click(form.get());
    EXPECT_EQ(form->ListLines(), c.lines);
  }
  // What the list shows is what OK saves: the days went with their patterns.
  form->Button1Click(form.get());
  EXPECT_EQ(store.Get(kIni, "Menu1", "Name"), "b");
  EXPECT_EQ(store.Get(kIni, "Menu1", "Offset"), "");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Name"), "a");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Offset"), "+1d");
  EXPECT_EQ(store.Get(kIni, "Menu3", "Offset"), "+1b");
}

// 変更 puts the sub item's boxes into the selected entry, in its place: an untouched day box
// keeps the entry's day as stored, a changed one is read as typed, and the entry's options that
// no box shows stay with it; what it cannot take is refused with the reason and changes nothing.
TEST_F(SetupDaysTest, ChangeReplacesTheSelectedEntryInPlace) {
  struct Case {
    const char* name;
    int selected;
    const char* pattern;
    const char* day;  // nullptr: the box as the entry's choice left it
    Items lines;
    const char* box;  // the refusal's text, or nullptr
  };
  const Case cases[] = {
      {"the pattern alone",
       0,
       "h:n",
       nullptr,
       {"h:n  [+1m -1b] [漢数字]", "b  [明日] [元年]"},
       nullptr},
      {"a new day", 1, "b", "翌営業日", {"a  [+1m -1b] [漢数字]", "b  [翌営業日] [元年]"}, nullptr},
      {"today", 1, "b", "今日", {"a  [+1m -1b] [漢数字]", "b  [元年]"}, nullptr},
      {"no entry chosen",
       -1,
       "h:n",
       nullptr,
       {"a  [+1m -1b] [漢数字]", "b  [明日] [元年]"},
       "変更するサブ形式を一覧から選んで下さい"},
      {"no pattern",
       0,
       "",
       nullptr,
       {"a  [+1m -1b] [漢数字]", "b  [明日] [元年]"},
       "何か文字を入力して下さい"},
      {"no day",
       1,
       "b",
       "+1x",
       {"a  [+1m -1b] [漢数字]", "b  [明日] [元年]"},
       "サブ形式を変更できません: "},
  };
  StoreList({"+1m   -1b", "+1d"});
  store.Set(kIni, "Menu1", "Digits", "kanji");
  store.Set(kIni, "Menu2", "Gannen", "1");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    app.boxes.clear();
    Show([&] {
      if (c.selected >= 0) {
        form->ListBox1.ItemIndex = c.selected;
        form->ListBox1Click(form.get());
      }
      form->CB_Sub.Text = c.pattern;
      if (c.day != nullptr) form->CB_SubDay.Text = c.day;
      form->B_ChangeClick(form.get());
      EXPECT_EQ(form->ListLines(), c.lines);
      EXPECT_EQ(form->ListBox1.ItemIndex, c.selected);
      form->Button1Click(form.get());
    });
    if (c.box == nullptr) {
      EXPECT_TRUE(app.boxes.empty());
    } else {
      ASSERT_EQ(app.boxes.size(), 1u);
      EXPECT_TRUE(app.boxes[0].text.starts_with(c.box)) << app.boxes[0].text;
    }
    // The stored text of a day left alone keeps its spelling.
    EXPECT_EQ(store.Get(kIni, "Menu1", "Offset"), "+1m   -1b");
    EXPECT_EQ(store.Get(kIni, "Menu1", "Digits"), "kanji");
    EXPECT_EQ(store.Get(kIni, "Menu2", "Gannen"), "1");
    StoreList({"+1m   -1b", "+1d"});
  }
}

TEST_F(SetupDaysTest, JapaneseNamesAreSavedCanonicalAndOnlyTheNewKeysAreAdded) {
  store.Set(kIni, "Main", "Main", "yyyy/mm/dd");
  StoreList({""});
  Show([&] {
    form->CB_MainDay.Text = "来週金曜";
    form->CB_Sub.Text = "h:n";
    form->CB_SubDay.Text = "３営業日後";
    form->Button4Click(form.get());
    form->CB_SubDay.Text = "今日";
    form->Button4Click(form.get());
    form->Button1Click(form.get());
  });
  EXPECT_TRUE(app.boxes.empty());
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Offset", "+1w fri"},
                                              {kIni, "Menu2", "Name", "h:n"},
                                              {kIni, "Menu2", "Offset", "+3b"},
                                              {kIni, "Menu3", "Name", "h:n"},
                                              {kIni, "Main", "SMenuNum", "3"}}));
  Show();
  EXPECT_EQ(form->CB_MainDay.Text, "来週金曜");
  EXPECT_EQ(form->ListLines(), (Items{"a", "h:n  [3営業日後]", "h:n"}));
}

TEST_F(SetupDaysTest, NothingSetWritesNoNewKeysAndUntouchedDaysKeepTheirText) {
  // As the file was before any day: OK writes no key at all.
  StoreList({"", ""});
  Show([&] { form->Button1Click(form.get()); });
  EXPECT_TRUE(store.writes.empty());
  // Days, however spelt, and holidays stay as the file has them when nobody changed them.
  store.writes.clear();
  store.Set(kIni, "Main", "Offset", "+0D");
  StoreList({"+1D", "+1x"});
  store.Set(kIni, "Holidays", "Closed", "8/13-8/15");
  Show([&] { form->Button1Click(form.get()); });
  for (const Write& write : store.writes) {
    EXPECT_NE(write.key, "Offset") << write.section;
    EXPECT_NE(write.section, "Holidays") << write.key;
  }
  EXPECT_EQ(store.Get(kIni, "Main", "Offset"), "+0D");
  EXPECT_EQ(store.Get(kIni, "Menu2", "Offset"), "+1x");
}

TEST_F(SetupDaysTest, ADayThatIsNoExpressionIsRefusedWithItsReason) {
  StoreList({"+1d"});
  Show([&] {
    form->CB_Sub.Text = "h:n";
    form->CB_SubDay.Text = "+1d あさって";
    form->Button4Click(form.get());
    EXPECT_EQ(ListPatterns(), (Items{"a"}));
    form->CB_MainDay.Text = "+2q";
    form->Button1Click(form.get());
    EXPECT_TRUE(form->Showing());
  });
  EXPECT_TRUE(store.writes.empty());
  ASSERT_EQ(app.boxes.size(), 2u);
  EXPECT_TRUE(app.boxes[0].text.starts_with("サブ形式を追加できません: ")) << app.boxes[0].text;
  EXPECT_NE(app.boxes[0].text.find("あさって"), std::string::npos) << app.boxes[0].text;
  EXPECT_TRUE(app.boxes[1].text.starts_with("メイン形式の日付を保存できません: "))
      << app.boxes[1].text;
  EXPECT_NE(app.boxes[1].text.find("+2q"), std::string::npos) << app.boxes[1].text;
  EXPECT_EQ(app.boxes[1].flags, kWarning);
}

TEST_F(SetupDaysTest, PreviewsShowTheStampOfTheDayAndNameIt) {
  // Friday 1998-07-17: the weekend and 海の日 on Monday 7/20 lie before the next business day.
  now = EncodeMoment(ClockReading{{1998, 7, 17}, {21, 5, 3, 0}});
  store.Set(kIni, "Main", "Main", "yyyy/mm/dd hh:nn");
  Show();
  EXPECT_EQ(form->MainPreview.Stamp, "1998/07/17 21:05");
  struct Case {
    const char* day;
    const char* closed;
    const char* stamp;
  };
  for (const Case& c :
       {Case{"明日", "", "1998/07/18 21:05 — 明日"}, Case{"今日", "", "1998/07/17 21:05"},
        Case{"翌営業日", "", "1998/07/21 21:05 — 翌営業日"},
        Case{"+1b", "7/21", "1998/07/22 21:05 — 翌営業日"},
        Case{"eom -0b", "", "1998/07/31 21:05 — 月末営業日"},
        Case{"+1m -1b", "", "1998/08/14 21:05 — +1m -1b"}}) {
    SCOPED_TRACE(c.day);
    form->CB_MainDay.Text = c.day;
    form->E_Closed.Text = c.closed;
    form->PatternChange(form.get());
    EXPECT_EQ(form->MainPreview.Stamp, c.stamp);
    EXPECT_EQ(form->MainPreview.Warning, "");
  }
  // A day that is no expression gives no stamp at all, never today's.
  form->CB_MainDay.Text = "+1x";
  form->PatternChange(form.get());
  EXPECT_EQ(form->MainPreview.Stamp, "");
  EXPECT_TRUE(form->MainPreview.Warning.starts_with("※")) << form->MainPreview.Warning;
  EXPECT_NE(form->MainPreview.Warning.find("+1x"), std::string::npos);
  // The sub box's day is its own.
  form->CB_Sub.Text = "m/d";
  form->CB_SubDay.Text = "来月末";
  form->PatternChange(form.get());
  EXPECT_EQ(form->SubPreview.Stamp, "8/31 — 来月末");
}

TEST_F(SetupDaysTest, TheOneClickClosedDaysAreAddedOnceAndSaved) {
  Show([&] {
    form->NewYearClick(form.get());
    form->NewYearClick(form.get());
    form->BankClick(form.get());
    EXPECT_EQ(form->E_Closed.Text, "12/29-1/3 年末年始,12/31-1/3 銀行休業日");
    EXPECT_EQ(form->L_HolidayNote.Caption, "");
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Holidays", "Closed"), "12/29-1/3 年末年始,12/31-1/3 銀行休業日");
  EXPECT_FALSE(store.Get(kIni, "Holidays", "File").has_value());
  // Typed after other days, the choice follows them.
  store.values.clear();
  Show([&] {
    form->E_Closed.Text = "8/13-8/15 夏季休業";
    form->BankClick(form.get());
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Holidays", "Closed"), "8/13-8/15 夏季休業,12/31-1/3 銀行休業日");
}

TEST_F(SetupDaysTest, ClosedDaysThatDoNotParseAreNotedAndRefused) {
  now = EncodeMoment(ClockReading{{1998, 7, 17}, {21, 5, 3, 0}});
  store.Set(kIni, "Main", "Main", "yyyy/mm/dd");
  Show([&] {
    form->CB_MainDay.Text = "+1b";
    form->E_Closed.Text = "7/21, 13/40";
    form->PatternChange(form.get());
    EXPECT_TRUE(form->L_HolidayNote.Caption.starts_with("※")) << form->L_HolidayNote.Caption;
    EXPECT_NE(form->L_HolidayNote.Caption.find("「13/40」"), std::string::npos);
    // The item that reads still closes its day in the preview.
    EXPECT_EQ(form->MainPreview.Stamp, "1998/07/22 — 翌営業日");
    form->Button1Click(form.get());
    EXPECT_TRUE(form->Showing());
  });
  EXPECT_TRUE(store.writes.empty());
  ASSERT_EQ(app.boxes.size(), 1u);
  EXPECT_TRUE(app.boxes[0].text.starts_with("休業日を保存できません: ")) << app.boxes[0].text;
}

TEST_F(SetupDaysTest, AHolidaysFileThatCannotBeReadIsNotedButSaved) {
  // The file may be put in place later: the calendar goes on without it meanwhile.
  Show([&] {
    form->E_HolidayFile.Text = "syukujitsu.csv";
    form->PatternChange(form.get());
    EXPECT_NE(form->L_HolidayNote.Caption.find("syukujitsu.csv"), std::string::npos)
        << form->L_HolidayNote.Caption;
    form->Button1Click(form.get());
  });
  EXPECT_EQ(store.Get(kIni, "Holidays", "File"), "syukujitsu.csv");
  EXPECT_FALSE(store.Get(kIni, "Holidays", "Closed").has_value());
}

}  // namespace
}  // namespace koyomaru
