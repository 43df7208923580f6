// The dialogs' Win32 windows under Wine: layout, fonts, tab order, default button, the keys
// the dialog manager handles, and the handlers reached through the controls.
#include <windows.h>

#include <commctrl.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/about_win.h"
#include "dialogs/dialog_window_win.h"
#include "dialogs/setup_win.h"
#include "formatting/pattern_check.h"
#include "hotkey/key_combination.h"
#include "startup/startup_entry.h"
#include "tests/dialogs/doubles.h"
#include "tests/hotkey/fake_run_key.h"

namespace koyomaru {
namespace {

using dialogs_testing::Box;
using dialogs_testing::MemoryProfileStore;
using dialogs_testing::RecordingApplication;
using dialogs_testing::Write;
using Items = std::vector<std::string>;

// The path the fixture's StartupEntry reports as the program's own. The tests expect it in the Run
// value with quotes around it, so a change here must be made in those literals too.
constexpr const char* kExe = "C:\\koyomaru\\koyomaru.exe";
// The tests' paths are ASCII, which a system without double-byte characters reads alike.
constexpr const char* kIni = "C:\\koyomaru\\koyomaru.ini";

// The view is dereferenced and cast by reference, so a view that is no DialogWindow throws
// std::bad_cast instead of giving a null handle. The fixtures call this in their constructors: the
// window has to exist before the form is first shown.
HWND WindowOf(TForm& form) { return dynamic_cast<DialogWindow&>(*form.View()).Handle(); }

// Reads in the system's ANSI code page, so comparing with the Japanese literals below works only
// where that code page and the encoding of the literals agree. A text longer than 511 bytes is
// cut; a failed call leaves the empty string.
std::string TextOf(HWND window) {
  char text[512] = "";
  GetWindowTextA(window, text, sizeof text);
  return text;
}

// For texts that may hold characters the ANSI code page lacks, or paths. The limit is a count of
// characters here, where TextOf passes a count of bytes.
std::wstring WideTextOf(HWND window) {
  wchar_t text[512] = L"";
  GetWindowTextW(window, text, 512);
  return text;
}

std::string ClassOf(HWND window) {
  char name[64] = "";
  GetClassNameA(window, name, sizeof name);
  return name;
}

// Direct children only, from the top of the Z order down. The edit field inside a combo box is a
// child of that combo box and is not in the result, which keeps one index per control; the tests
// address controls by these indices.
std::vector<HWND> Children(HWND parent) {
  std::vector<HWND> children;
  for (HWND child = GetWindow(parent, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    children.push_back(child);
  }
  return children;
}

// The first control in Z order whose text matches exactly, the "&" of its access key included.
// Captions such as 元年 and 年度 stand twice in the settings dialog, so those controls are reached by
// index. When none matches, the failure is recorded and the test goes on with a null handle.
HWND ChildWithText(HWND parent, const std::string& text) {
  for (HWND child : Children(parent)) {
    if (TextOf(child) == text) return child;
  }
  ADD_FAILURE() << "no control " << text;
  return nullptr;
}

// GetWindowRect answers in screen coordinates. Mapping the rectangle as two points, top left and
// bottom right, brings it into the parent's client area, where it can be compared with
// GetClientRect and with the other controls.
RECT RectInParent(HWND child) {
  RECT rect;
  GetWindowRect(child, &rect);
  MapWindowPoints(nullptr, GetParent(child), reinterpret_cast<POINT*>(&rect), 2);
  return rect;
}

// Gives the font as it was asked for, not the one the system may put in its place, so the face
// name can be tested where that face is not installed. A window without a font of its own yields a
// zeroed structure: height 0 and an empty name.
LOGFONTA FontOf(HWND window) {
  LOGFONTA font{};
  GetObjectA(reinterpret_cast<HFONT>(SendMessageA(window, WM_GETFONT, 0, 0)), sizeof font, &font);
  return font;
}

// Runs the steps from a timer inside the dialog's own modal loop, as the user's actions would
// come: one step per tick, so that keys posted by one step pass the loop before the next.
using Steps = std::vector<std::function<void()>>;
// The steps of the showing under way, null outside ShowWith. It is a global because the timer
// callback takes no context: a lambda with a capture would not convert to the function pointer
// SetTimer needs.
Steps* runningSteps = nullptr;
// Index of the step the next tick runs. A step that finds its condition not yet met can lower it
// by one to be run again, as the browse test does.
std::size_t nextStep = 0;

// Shows the form and returns its modal result. The steps themselves have to close the dialog,
// normally in the last one; otherwise ShowModal does not return. One showing at a time, since the
// steps and their index are shared globals.
int ShowWith(TForm& form, Steps steps) {
  runningSteps = &steps;
  nextStep = 0;
  // A timer without a window: its messages are dispatched by whichever loop runs on this thread,
  // so ticks keep coming inside a system dialog opened by a step. The requested id 0 is ignored,
  // and the returned one is what KillTimer needs.
  const UINT_PTR timer = SetTimer(nullptr, 0, 20, [](HWND, UINT, UINT_PTR, DWORD) {
    // The index goes up before the step's body runs. If step 0 opens a nested modal loop and has
    // not returned, the next tick there finds index 1 and runs step 1, not step 0 again.
    if (runningSteps != nullptr && nextStep < runningSteps->size()) (*runningSteps)[nextStep++]();
  });
  const int result = form.ShowModal();
  KillTimer(nullptr, timer);
  // Without this check, a dialog that closed too early would leave the expectations in its
  // remaining steps unrun and the test would still pass.
  EXPECT_EQ(nextStep, steps.size()) << "the dialog closed before its last step";
  // The vector is this function's parameter and ends with it. KillTimer does not take back a tick
  // already in the queue, so the null pointer is what stops such a late tick from reading the
  // vector.
  runningSteps = nullptr;
  return result;
}

// Sent, not posted: the button's handler has finished when this returns, and the next line of a
// step can check its effect. If the handler opens a modal dialog, this returns only after that
// dialog has closed. An automatic check box also toggles.
void Click(HWND button) { SendMessageA(button, BM_CLICK, 0, 0); }

// Keys as the keyboard delivers them: posted to the focused control, through the modal loop.
void PressKey(WPARAM key) {
  // The focus is read at the moment of the call, so the control must have it already. Since the
  // keys are only queued, their effect shows after the current step has returned: a step presses,
  // the following one checks. The last argument is the repeat count of 1; for the release below,
  // the two top bits mark a key that was down and goes up.
  PostMessageA(GetFocus(), WM_KEYDOWN, key, 1);
  PostMessageA(GetFocus(), WM_KEYUP, key, 0xC0000001);
}

// Handles what is waiting outside any modal loop (a posted release).
void Drain() {
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

// Builds the settings dialog over in-memory doubles and a fixed clock. The dialog reads the stored
// settings when it is shown, not when it is created, so a test fills the store first and then
// calls ShowWith; handles taken from the window before that stay valid.
class SetupWindowTest : public ::testing::Test {
 protected:
  // Members are initialised in the order of their declaration, not in the order written here: form
  // needs the loop, the store and the startup entry above it, and window needs form. Moving either
  // one up would use members not yet constructed.
  SetupWindowTest()
      : form(CreateSetupDialog(
            nullptr,
            SetupServices{
                .application = app,
                .profiles = store,
                .settingsPath = [] { return std::filesystem::path(kIni); },
                .checkPattern =
                    [this](std::string_view pattern, Moment moment, const StampStyle& style) {
                      // The context is built at each call from the fixture's own settings and
                      // locale, so the previews the tests expect do not depend on the regional
                      // settings of the machine.
                      return CheckPattern(pattern, moment,
                                          FormatContext{settings, japanese, calendar}, style);
                    },
                .startup = &startup,
                .now = [this] { return kNow; }},
            loop, nullptr)),
        window(WindowOf(*form)) {}

  // Static, because it initialises a member before the fixture is complete. The lead bytes let the
  // formatter see where a double-byte character begins, without which the bytes of 年 or 時 could be
  // taken one by one.
  static SystemLocale Japanese() {
    SystemLocale system;
    system.leadBytes = Cp932LeadBytes();
    system.primaryLanguage = kLangJapanese;
    return system;
  }

  MessageLoop loop;
  // Wednesday, 15 July 1998, 21:05:03. The expected previews follow from it: 明日 gives 1998/07/16,
  // 来週月曜 gives 1998/07/20, and h:n gives 21:5.
  const Moment kNow = EncodeMoment(ClockReading{{1998, 7, 15}, {21, 5, 3, 0}});
  FormatSettings settings;
  SystemLocale japanese = Japanese();
  FailingCalendarService calendar;
  RecordingApplication app;
  MemoryProfileStore store;
  FakeRunKey runKey;
  // Built with the fake Run key declared just above it, which must therefore stay above. The path
  // comes from a function, so the test's own executable is not what gets registered.
  StartupEntry startup{runKey, [] { return std::filesystem::path(kExe); }};
  // Declared after the services it was given, so it is destroyed before them.
  std::unique_ptr<TF_Setup> form;
  HWND window;
};

// Besides the looks, this fixes the Z order of the 54 controls. The other tests pick controls by
// index, so adding or moving a control means changing this table and the indices throughout the
// fixture's tests.
TEST_F(SetupWindowTest, CaptionsFontsAndFrame) {
  EXPECT_EQ(TextOf(window), " ");
  const LONG_PTR style = GetWindowLongPtrA(window, GWL_STYLE);
  EXPECT_FALSE(style & WS_SYSMENU);
  EXPECT_TRUE(style & WS_CAPTION);

  struct Control {
    const char* className;
    const char* text;
    // Negative, as in LOGFONT: the height of the characters in pixels without the internal
    // leading. The heading's -15 is thus larger than the -12 of the rest.
    int fontHeight;
  };
  const Control expected[] = {
      {"Static", "暦丸くん(爆)の設定", -15},
      {"Static", "メイン形式", -12},
      {"Button", "&OK", -12},
      {"Button", "ヘルプ(&H)", -12},
      {"ComboBox", "", -12},
      {"Button", "キャンセル(&C)", -12},
      {"ComboBox", "", -12},
      {"ListBox", "", -12},
      {"Button", "追加(&A)", -12},
      {"Button", "変更(&E)", -12},
      {"Button", "削除(&D)", -12},
      {"Button", "上へ(&U)", -12},
      {"Button", "下へ(&D)", -12},
      {"Static", "日付", -12},
      {"ComboBox", "", -12},
      {"Static", "数字", -12},
      {"ComboBox", "", -12},
      {"Button", "元年", -12},
      {"Button", "年度", -12},
      {"Static", "プレビュー", -12},
      {"Static", "", -12},
      {"Button", "修正(&F)", -12},
      {"Static", "", -12},
      {"Static", "サブ形式", -12},
      {"Static", "日付", -12},
      {"ComboBox", "", -12},
      {"Static", "数字", -12},
      {"ComboBox", "", -12},
      {"Button", "元年", -12},
      {"Button", "年度", -12},
      {"Static", "プレビュー", -12},
      {"Static", "", -12},
      {"Button", "修正(&X)", -12},
      {"Static", "", -12},
      {"Button", "ホットキーと起動", -12},
      {"Static", "ホットキー", -12},
      {"msctls_hotkey32", "", -12},
      {"Button", "クリア(&L)", -12},
      {"Static", "", -12},
      {"Button", "貼り付けも行う", -12},
      {"Static", "使う形式", -12},
      {"ComboBox", "", -12},
      {"Button", "Windows の起動時に実行", -12},
      {"Button", "休業日と祝日", -12},
      {"Static", "自社の休業日", -12},
      {"Edit", "", -12},
      {"Button", "年末年始", -12},
      {"Button", "銀行", -12},
      {"Static", "年度始め", -12},
      {"ComboBox", "", -12},
      {"Static", "祝日ファイル", -12},
      {"Edit", "", -12},
      {"Button", "参照(&R)...", -12},
      {"Static", "", -12},
  };
  const std::vector<HWND> children = Children(window);
  // Fatal, because the loop and the checks after it index both lists; with a child missing they
  // would read past the end.
  ASSERT_EQ(children.size(), std::size(expected));
  for (std::size_t i = 0; i < children.size(); ++i) {
    const Control& want = expected[i];
    SCOPED_TRACE(want.text);
    HWND child = children[i];
    // Without regard to case, since window class names are not case-sensitive and the system may
    // report another spelling than the one used to create the control.
    EXPECT_STRCASEEQ(ClassOf(child).c_str(), want.className);
    // A combo box reports its current choice as its text, such as 半角 or 4月, so the empty text in
    // the table is no expectation for it. The hotkey field's text is left out as well; its content
    // is read with HKM_GETHOTKEY elsewhere.
    if (std::string(want.className) != "ComboBox" &&
        std::string(want.className) != "msctls_hotkey32") {
      EXPECT_EQ(TextOf(child), want.text);
    }
    const LOGFONTA font = FontOf(child);
    EXPECT_EQ(font.lfHeight, want.fontHeight);
    EXPECT_STREQ(font.lfFaceName, "ＭＳ Ｐゴシック");
  }
  // Both format boxes offer 25 presets, at indices 0 to 24. Other tests choose 21 (h:n) and 24
  // from them by index, so a change in the order of the presets reaches those tests too.
  EXPECT_EQ(SendMessageA(children[4], CB_GETCOUNT, 0, 0), 25);
  EXPECT_EQ(SendMessageA(children[6], CB_GETCOUNT, 0, 0), 25);
  char item[64] = "";
  // The message takes no buffer size: the control copies the whole entry, so the buffer must be
  // large enough for the longest one read here.
  SendMessageA(children[6], CB_GETLBTEXT, 23, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "h\"時\"n\"分\"s\"秒\"");
  // One entry comes before the ten sub formats, so sub format n stands at index n: index 10 is
  // サブ形式 10. The hotkey test relies on the same numbering when it chooses index 2 and expects "2"
  // in the file.
  EXPECT_EQ(SendMessageA(children[41], CB_GETCOUNT, 0, 0), 11);
  SendMessageA(children[41], CB_GETLBTEXT, 10, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "サブ形式 10");
  for (std::size_t day : {14u, 25u}) {
    EXPECT_EQ(SendMessageA(children[day], CB_GETCOUNT, 0, 0), 20);
    SendMessageA(children[day], CB_GETLBTEXT, 5, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "翌営業日");
  }
  // Index 0 is 半角, 1 is 全角 and 2 is 漢数字; the options test maps the last two to the stored words
  // "full" and "kanji".
  for (std::size_t digits : {16u, 27u}) {
    EXPECT_EQ(SendMessageA(children[digits], CB_GETCOUNT, 0, 0), 4);
    SendMessageA(children[digits], CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(item));
    EXPECT_STREQ(item, "漢数字");
  }
  // The index is the month less one: 11 is 12月, 3 is April, and index 0 is saved as "1".
  EXPECT_EQ(SendMessageA(children[49], CB_GETCOUNT, 0, 0), 12);
  SendMessageA(children[49], CB_GETLBTEXT, 11, reinterpret_cast<LPARAM>(item));
  EXPECT_STREQ(item, "12月");
}

// Rectangles that merely touch do not overlap, because right and bottom lie outside a RECT:
// columns 0 to 10 and 10 to 20 share no pixel. An empty rectangle overlaps nothing.
bool Overlap(const RECT& a, const RECT& b) {
  RECT common;
  return IntersectRect(&common, &a, &b) != FALSE;
}

// Shared edges count as inside, so a control may reach exactly to the border of its group or of
// the client area.
bool Inside(const RECT& outer, const RECT& inner) {
  return outer.left <= inner.left && inner.right <= outer.right && outer.top <= inner.top &&
         inner.bottom <= outer.bottom;
}

int ScreenDpi() {
  HDC screen = GetDC(nullptr);
  const int dpi = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return dpi;
}

// As the windows are, labels sized to the text of the font that stands in for the designed one;
// run at 96 and at 144 dots per inch.
TEST_F(SetupWindowTest, LayoutFitsASmallScreenWithoutOverlaps) {
  const int dpi = ScreenDpi();
  SCOPED_TRACE("at " + std::to_string(dpi) + " dpi");
  RecordProperty("dpi", dpi);
  RECT client;
  GetClientRect(window, &client);
  // The limit grows with the scale: 420 pixels at 96 dots per inch, 630 at 144.
  EXPECT_LE(client.bottom, MulDiv(420, dpi, 96));
  // A 1366x768 screen at 150 % has 696 pixels above Windows 11's taskbar: the whole window, with
  // its caption and frame, fits them, and the same share of the screen at other scales.
  RECT frame;
  GetWindowRect(window, &frame);
  // At 144 dots per inch the limits are the pixels themselves. At 96 they shrink to 464 in height
  // and, rounded by MulDiv, 911 in width.
  EXPECT_LE(frame.bottom - frame.top, MulDiv(696, dpi, 144));
  EXPECT_LE(frame.right - frame.left, MulDiv(1366, dpi, 144));

  const std::vector<HWND> c = Children(window);
  ASSERT_EQ(c.size(), 54u);
  // Each group box and the controls that lie within it.
  const auto groupOf = [&](std::size_t j) -> HWND {
    // These ranges follow the Z order: each group box comes directly before its controls. For a
    // control outside the groups, and for the group boxes themselves, the answer is null, which
    // equals no handle in the list.
    if (j >= 35 && j <= 42) return c[34];
    if (j >= 44) return c[43];
    return nullptr;
  };
  std::vector<RECT> rects;
  for (HWND child : c) rects.push_back(RectInParent(child));
  for (std::size_t i = 0; i < c.size(); ++i) {
    SCOPED_TRACE(TextOf(c[i]) + " (" + std::to_string(i) + ")");
    EXPECT_TRUE(Inside(client, rects[i])) << "outside the client area";
    // Takes each pair once. That suffices for the groups too, since a group box has a lower index
    // than its members and is met as i. A member must lie inside its own group box, while two
    // members of one group are still compared for overlap like any other pair.
    for (std::size_t j = i + 1; j < c.size(); ++j) {
      if (c[i] == groupOf(j)) {
        EXPECT_TRUE(Inside(rects[i], rects[j])) << TextOf(c[j]) << " is outside its group";
        continue;
      }
      EXPECT_FALSE(Overlap(rects[i], rects[j])) << "overlaps " << TextOf(c[j]) << " (" << j << ")";
    }
  }

  // OK, Cancel and Help in a row in the bottom right corner, below everything else.
  const RECT ok = rects[2], help = rects[3], cancel = rects[5];
  EXPECT_EQ(ok.top, cancel.top);
  EXPECT_EQ(ok.top, help.top);
  // The row reads OK, Cancel, Help from left to right, although Help comes before Cancel in the Z
  // order and so also in the tab order.
  EXPECT_LT(ok.right, cancel.left);
  EXPECT_LT(cancel.right, help.left);
  // The right margin must be between 3 and 12 pixels at 96 dots per inch, which becomes 5 to 18 at
  // 144, as MulDiv rounds 4.5 up.
  EXPECT_GE(client.right - help.right, MulDiv(3, dpi, 96));
  EXPECT_LE(client.right - help.right, MulDiv(12, dpi, 96));
  EXPECT_LE(client.bottom - help.bottom, MulDiv(12, dpi, 96));
  for (std::size_t i = 0; i < c.size(); ++i) {
    if (i != 2 && i != 3 && i != 5) {
      EXPECT_LE(rects[i].bottom, ok.top) << TextOf(c[i]);
    }
  }

  // A box's day and options, stamp, warning and fix button lie under it, within its width,
  // before the next box; the day comes first, its label beside it, then the options on its row.
  struct Block {
    // Indices into rects, not coordinates. The last one, next, names the control that must start
    // below the whole block: the sub format box for the first block, the list for the second.
    std::size_t box, day, dayLabel, digitsLabel, digits, gannen, fiscalYear, stamp, warning, fix,
        next;
  };
  for (const Block& block : {Block{4, 14, 13, 15, 16, 17, 18, 20, 22, 21, 6},
                             Block{6, 25, 24, 26, 27, 28, 29, 31, 33, 32, 7}}) {
    const RECT box = rects[block.box];
    EXPECT_LE(rects[block.day].bottom, rects[block.stamp].top);
    EXPECT_LT(rects[block.dayLabel].right, rects[block.day].left);
    // This and the next line ask only that label and day share some height. Their tops may differ,
    // because a label is usually lower than the combo box it stands beside.
    EXPECT_LT(rects[block.dayLabel].top, rects[block.day].bottom);
    EXPECT_GT(rects[block.dayLabel].bottom, rects[block.day].top);
    const std::size_t row[] = {block.day, block.digitsLabel, block.digits, block.gannen,
                               block.fiscalYear};
    for (std::size_t i = 1; i < std::size(row); ++i) {
      // Neighbours in the row may touch but not overlap. The two checks after it keep each of them
      // in the day's row: it starts above the day's lower edge and ends before the stamp begins.
      EXPECT_LE(rects[row[i - 1]].right, rects[row[i]].left) << row[i];
      EXPECT_LT(rects[row[i]].top, rects[block.day].bottom) << row[i];
      EXPECT_LE(rects[row[i]].bottom, rects[block.stamp].top) << row[i];
    }
    // The day's label is not in this list: it is held only to its place to the left of the day and
    // beside it.
    for (std::size_t part : {block.day, block.digits, block.gannen, block.fiscalYear, block.stamp,
                             block.warning, block.fix}) {
      SCOPED_TRACE(part);
      EXPECT_GE(rects[part].top, box.bottom);
      EXPECT_LE(rects[part].bottom, rects[block.next].top);
      EXPECT_GE(rects[part].left, box.left);
      EXPECT_LE(rects[part].right, box.right);
    }
    EXPECT_LE(rects[block.stamp].bottom, rects[block.warning].top);
  }
}

TEST_F(SetupWindowTest, TabOrderStartsAtOkAndAddIsTheDefaultButton) {
  Items order;
  HWND first = GetNextDlgTabItem(window, nullptr, FALSE);
  HWND control = first;
  // The dialog manager goes round in a circle, so the walk ends when it is back at the first
  // control. The bound of 40, above the 30 stops expected, ends it as well if the circle never
  // returns to that control.
  do {
    const bool field = ClassOf(control) == "msctls_hotkey32";
    order.push_back(ClassOf(control) + ":" + (field ? "" : TextOf(control)));
    control = GetNextDlgTabItem(window, control, FALSE);
  } while (control != nullptr && control != first && order.size() < 40);
  EXPECT_EQ(order, (Items{"Button:&OK",
                          "Button:ヘルプ(&H)",
                          "ComboBox:",
                          "Button:キャンセル(&C)",
                          "ComboBox:",
                          "ListBox:",
                          "Button:追加(&A)",
                          "Button:変更(&E)",
                          "Button:削除(&D)",
                          "Button:上へ(&U)",
                          "Button:下へ(&D)",
                          "ComboBox:",
                          "ComboBox:半角",
                          "Button:元年",
                          "Button:年度",
                          "ComboBox:",
                          "ComboBox:半角",
                          "Button:元年",
                          "Button:年度",
                          "msctls_hotkey32:",
                          "Button:クリア(&L)",
                          "Button:貼り付けも行う",
                          "ComboBox:",
                          "Button:Windows の起動時に実行",
                          "Edit:",
                          "Button:年末年始",
                          "Button:銀行",
                          "ComboBox:4月",
                          "Edit:",
                          "Button:参照(&R)..."}));
  // The high word says whether there is a default button at all, the low word is its id. Since it
  // is 追加 and not OK, Enter in a box adds an entry instead of closing the dialog; the test for the
  // full list depends on this.
  const LRESULT defId = SendMessageA(window, DM_GETDEFID, 0, 0);
  EXPECT_EQ(HIWORD(defId), DC_HASDEFID);
  EXPECT_EQ(GetDlgItem(window, LOWORD(defId)), ChildWithText(window, "追加(&A)"));
}

TEST_F(SetupWindowTest, EditsThroughTheControlsAreSavedByOk) {
  store.Set(kIni, "Main", "Main", "hhnn");
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "h:n");
  const std::vector<HWND> c = Children(window);
  HWND mainCombo = c[4], subCombo = c[6], list = c[7];
  const int result = ShowWith(
      *form, {[&] {
                EXPECT_TRUE(IsWindowVisible(window));
                EXPECT_EQ(TextOf(mainCombo), "hhnn");
                EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 1);
                // Only queued here. The modal loop handles it after this step returns, which is
                // why the next step is the one to check that the dialog is still there.
                PressKey(VK_ESCAPE);
              },
              [&] {
                EXPECT_TRUE(IsWindowVisible(window));         // Esc closes nothing
                SendMessageA(subCombo, CB_SETCURSEL, 24, 0);  // a preset chosen from the list
                Click(ChildWithText(window, "追加(&A)"));
                SetWindowTextA(subCombo, "yy\"年\"");
                Click(ChildWithText(window, "追加(&A)"));
                EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 3);
                // The user selects the last entry: its text goes to the edit field.
                SendMessageA(list, LB_SETCURSEL, 2, 0);
                // LB_SETCURSEL by program brings no notice to the parent. Without this message the
                // dialog would not learn of the selection and the sub format box would keep its
                // old text.
                SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                             reinterpret_cast<LPARAM>(list));
                Click(ChildWithText(window, "上へ(&U)"));
                // The selection moves with the entry, from index 2 to 1, so a second click on 上へ
                // would move the same entry again.
                EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
                SetWindowTextA(mainCombo, "gggee/mm/dd");
                Click(ChildWithText(window, "&OK"));
              }});
  EXPECT_EQ(result, kModalResultOk);
  EXPECT_FALSE(IsWindowVisible(window));
  // Set to 1 by a successful OK. After a refused write and a cancel it is still 0, as the test of
  // the refused writes checks.
  EXPECT_EQ(form->Button1.Tag, 1);
  EXPECT_EQ(form->CB_Sub.Text, "yy\"年\"");
  // The order counts as well as the content. Menu1 is absent because h:n is still the first entry
  // and has not changed; the moved entry is now second and the preset third. The number of
  // entries, now 3, is written after the entries it counts.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Main", "gggee/mm/dd"},
                                              {kIni, "Menu2", "Name", "yy\"年\""},
                                              {kIni, "Menu3", "Name", "hh\"時\"nn\"分\"ss\"秒\""},
                                              {kIni, "Main", "SMenuNum", "3"}}));
}

TEST_F(SetupWindowTest, PreviewsFollowTheBoxesAndTheFixButtonsApplyTheirFix) {
  store.Set(kIni, "Main", "Main", "yyyy年mm月dd日");
  const std::vector<HWND> c = Children(window);
  HWND mainCombo = c[4], subCombo = c[6];
  HWND mainStamp = c[20], mainWarning = c[22], mainFix = c[21];
  HWND subStamp = c[31], subWarning = c[33], subFix = c[32];
  // Gives the parent the notice that typing or choosing would bring, because changing a combo box
  // by program does not send it.
  const auto notify = [&](HWND combo, WORD code) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), code),
                 reinterpret_cast<LPARAM>(combo));
  };
  ShowWith(*form, {[&] {
                     // The unquoted 年, 月 and 日 are dropped from the stamp, which leaves 1998, 07
                     // and 15 run together.
                     EXPECT_EQ(TextOf(mainStamp), "19980715");
                     EXPECT_EQ(TextOf(mainWarning), "※「年」は引用符で囲まないと表示されません");
                     EXPECT_TRUE(IsWindowEnabled(mainFix));
                     EXPECT_FALSE(IsWindowEnabled(subFix));
                     SetWindowTextA(subCombo, "h時m分");  // as typed
                     notify(subCombo, CBN_EDITCHANGE);
                     // This is 21 and 7: with the bare 時 between them, m no longer follows the
                     // hour and is read as the month, July. Once the fix has quoted the
                     // characters, m counts as the minute and the stamp becomes 21時5分.
                     EXPECT_EQ(TextOf(subStamp), "217");
                     EXPECT_EQ(TextOf(subWarning), "※「時」は引用符で囲まないと表示されません");
                     Click(subFix);
                     EXPECT_EQ(TextOf(subCombo), "h\"時\"m\"分\"");
                     EXPECT_EQ(TextOf(subStamp), "21時5分");
                     EXPECT_EQ(TextOf(subWarning), "");
                     EXPECT_FALSE(IsWindowEnabled(subFix));
                     // The focus is on the edit field inside the combo box, which is a child
                     // window of its own, so it is compared with that and not with the combo box.
                     EXPECT_EQ(GetFocus(), GetWindow(subCombo, GW_CHILD))
                         << "the focus is back in the box";
                     Click(mainFix);
                     EXPECT_EQ(TextOf(mainCombo), "yyyy\"年\"mm\"月\"dd\"日\"");
                     EXPECT_EQ(TextOf(mainStamp), "1998年07月15日");
                     // A choice from the drop-down list reaches the edit field after its notice.
                     notify(mainCombo, CBN_SELCHANGE);
                     // Selected after the notice, in the order of a real choice. A handler that
                     // read the box at once would still see the old text, so the new stamp is
                     // looked for in the next step, when the loop has run.
                     SendMessageA(mainCombo, CB_SETCURSEL, 21, 0);  // h:n
                   },
                   [&] {
                     EXPECT_EQ(TextOf(mainStamp), "21:5");
                     EXPECT_EQ(TextOf(mainWarning), "");
                     Click(ChildWithText(window, "&OK"));
                   }});
  EXPECT_EQ(store.Get(kIni, "Main", "Main"), "h:n");
}

TEST_F(SetupWindowTest, DaysAndClosedDaysThroughTheControlsAreShownAndSavedByOk) {
  store.Set(kIni, "Main", "Main", "yyyy/mm/dd");
  store.Set(kIni, "Main", "SMenuNum", "2");
  store.Set(kIni, "Menu1", "Name", "h:n");
  store.Set(kIni, "Menu1", "Offset", "+1d");
  store.Set(kIni, "Menu2", "Name", "m/d");
  const std::vector<HWND> c = Children(window);
  HWND mainStamp = c[20], subCombo = c[6], list = c[7], mainDay = c[14], subDay = c[25];
  HWND closed = c[45], note = c[53];
  // The entry as the list shows it, with its day in brackets when it has one other than today. An
  // index past the end leaves the buffer untouched and gives an empty string.
  const auto line = [&](int index) {
    char text[128] = "";
    SendMessageA(list, LB_GETTEXT, static_cast<WPARAM>(index), reinterpret_cast<LPARAM>(text));
    return std::string(text);
  };
  const auto notify = [&](HWND control, WORD code) {
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), code),
                 reinterpret_cast<LPARAM>(control));
  };
  const int result = ShowWith(*form, {[&] {
                                        EXPECT_EQ(TextOf(mainDay), "今日");
                                        EXPECT_EQ(line(0), "h:n  [明日]");
                                        EXPECT_EQ(line(1), "m/d");
                                        // A choice from the drop-down list reaches the preview
                                        // after its notice.
                                        notify(mainDay, CBN_SELCHANGE);
                                        SendMessageA(mainDay, CB_SETCURSEL, 1, 0);  // 明日
                                      },
                                      [&] {
                                        EXPECT_EQ(TextOf(mainStamp), "1998/07/16 — 明日");
                                        SetWindowTextA(mainDay, "+1x");  // as typed
                                        notify(mainDay, CBN_EDITCHANGE);
                                        // A day that cannot be read leaves no stamp at all, rather
                                        // than one for today or for the last valid day.
                                        EXPECT_EQ(TextOf(mainStamp), "");
                                        SetWindowTextA(mainDay, "来週月曜");
                                        notify(mainDay, CBN_EDITCHANGE);
                                        EXPECT_EQ(TextOf(mainStamp), "1998/07/20 — 来週月曜");
                                        // The second entry goes up with its day.
                                        SendMessageA(list, LB_SETCURSEL, 1, 0);
                                        notify(list, LBN_SELCHANGE);
                                        // The second entry was stored without an Offset, and the
                                        // box shows that as 今日.
                                        EXPECT_EQ(TextOf(subDay), "今日");
                                        Click(ChildWithText(window, "上へ(&U)"));
                                        EXPECT_EQ(line(0), "m/d");
                                        EXPECT_EQ(line(1), "h:n  [明日]");
                                        // The two boxes are filled without any notice to the
                                        // dialog: 追加 must take what the controls hold at the
                                        // click, not what was last reported.
                                        SetWindowTextA(subCombo, "yy/m/d");
                                        SetWindowTextA(subDay, "翌営業日");
                                        Click(ChildWithText(window, "追加(&A)"));
                                        EXPECT_EQ(line(2), "yy/m/d  [翌営業日]");
                                        SetWindowTextA(closed, "13/40");
                                        notify(closed, EN_CHANGE);
                                        // Month 13 and day 40 do not exist, so the note has to say
                                        // something; its wording is left open. It must be empty
                                        // again after the button has filled in a valid range.
                                        EXPECT_NE(TextOf(note), "");
                                        SetWindowTextA(closed, "");
                                        Click(ChildWithText(window, "年末年始"));
                                        EXPECT_EQ(TextOf(closed), "12/29-1/3 年末年始");
                                        EXPECT_EQ(TextOf(note), "");
                                        Click(ChildWithText(window, "&OK"));
                                      }});
  EXPECT_EQ(result, kModalResultOk);
  EXPECT_TRUE(app.boxes.empty());
  // The swap shows why empty values are written too: Menu1 used to hold +1d, and the entry now in
  // its place has no day, so its Offset must be emptied or m/d would inherit it. The main format
  // itself was not changed and is absent.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Offset", "+1w mon"},
                                              {kIni, "Menu1", "Name", "m/d"},
                                              {kIni, "Menu1", "Offset", ""},
                                              {kIni, "Menu2", "Name", "h:n"},
                                              {kIni, "Menu2", "Offset", "+1d"},
                                              {kIni, "Menu3", "Name", "yy/m/d"},
                                              {kIni, "Menu3", "Offset", "+1b"},
                                              {kIni, "Main", "SMenuNum", "3"},
                                              {kIni, "Holidays", "Closed", "12/29-1/3 年末年始"}}));
}

TEST_F(SetupWindowTest, TheHotkeyFieldAndItsBoxesAreSavedByOk) {
  store.Set(kIni, "Hotkey", "Key", "ctrl+alt+d");
  const std::vector<HWND> c = Children(window);
  HWND field = c[36], note = c[38], paste = c[39], stamp = c[41], startupBox = c[42];
  const KeyCombination ctrlAltD{kModControl | kModAlt, 'D'};
  const KeyCombination ctrlShiftF12{kModControl | kModShift, VK_F12};
  const int result = ShowWith(*form, {[&] {
    // Compared with the value worked out by the program's own conversion, which is dereferenced
    // and so must exist: this holds for combinations the field can represent, not for those with
    // the Win key.
    EXPECT_EQ(SendMessageA(field, HKM_GETHOTKEY, 0, 0), *HotkeyControlValue(ctrlAltD));
    EXPECT_EQ(TextOf(note), "");
    EXPECT_EQ(SendMessageA(stamp, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(paste, BM_GETCHECK, 0, 0), BST_UNCHECKED);
    // The user presses other keys in the field, which tells its parent.
    SendMessageA(field, HKM_SETHOTKEY, *HotkeyControlValue(ctrlShiftF12), 0);
    // Setting the keys by program does not notify the parent, so the notice that key presses would
    // cause is sent by hand.
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(field), EN_CHANGE),
                 reinterpret_cast<LPARAM>(field));
    Click(paste);
    Click(startupBox);
    SendMessageA(stamp, CB_SETCURSEL, 2, 0);
    Click(ChildWithText(window, "&OK"));
  }});
  EXPECT_EQ(result, kModalResultOk);
  // Written in the program's own spelling, with capitals and a fixed order of the keys, whatever
  // spelling the file used before.
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Key"), "Ctrl+Shift+F12");
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Paste"), "1");
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Stamp"), "2");
  EXPECT_EQ(runKey.value, "\"C:\\koyomaru\\koyomaru.exe\"");
}

// Filling the closed days makes their field send its change notice before the hotkey, paste,
// stamp and start-up controls are filled: none of their empty states may be taken for the
// user's, so OK without a touch writes nothing and leaves the Run value.
TEST_F(SetupWindowTest, OkWithoutATouchAfterTheDialogFilledItsFieldsChangesNothing) {
  store.Set(kIni, "Holidays", "Closed", "12/29-1/3");
  // Spelled differently from what the dialog would write itself. A comparison of texts instead of
  // key combinations would see a change here and write the key.
  store.Set(kIni, "Hotkey", "Key", "alt+ctrl+d");
  store.Set(kIni, "Hotkey", "Paste", "1");
  runKey.value = "\"C:\\koyomaru\\koyomaru.exe\"";
  const std::vector<HWND> c = Children(window);
  HWND paste = c[39], stamp = c[41], startupBox = c[42];
  ShowWith(*form, {[&] {
    EXPECT_EQ(SendMessageA(paste, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(stamp, CB_GETCURSEL, 0, 0), 0);
    EXPECT_EQ(SendMessageA(startupBox, BM_GETCHECK, 0, 0), BST_CHECKED);
    Click(ChildWithText(window, "&OK"));
  }});
  EXPECT_TRUE(store.writes.empty()) << ::testing::PrintToString(store.writes);
  EXPECT_EQ(runKey.value, "\"C:\\koyomaru\\koyomaru.exe\"");
  // The value alone would not show a rewrite with the same content, so the number of writes is
  // checked as well.
  EXPECT_EQ(runKey.writes, 0);
}

// The options beside the days and the fiscal start month through their controls: an entry
// chosen from the list shows its own, and OK writes exactly the keys of what was changed.
TEST_F(SetupWindowTest, OptionsSetThroughTheControlsAreShownAndSaved) {
  store.Set(kIni, "Main", "SMenuNum", "1");
  store.Set(kIni, "Menu1", "Name", "a");
  store.Set(kIni, "Menu1", "Digits", "full");
  store.Set(kIni, "Menu1", "FiscalYear", "1");
  const std::vector<HWND> c = Children(window);
  HWND list = c[7], mainDigits = c[16], mainGannen = c[17], subDigits = c[27], subFiscal = c[29];
  HWND fiscalStart = c[49];
  // Selects an entry and sends the notice a user's choice would bring, since the selection by
  // program does not cause one.
  const auto choose = [&](HWND combo, int index) {
    SendMessageA(combo, CB_SETCURSEL, static_cast<WPARAM>(index), 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(combo), CBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(combo));
  };
  ShowWith(*form, {[&] {
    char line[64] = "";
    SendMessageA(list, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
    // The stored "full" and "1" appear as names in the brackets, joined by a middle dot, in the
    // same place where a day would stand.
    EXPECT_STREQ(line, "a  [全角・年度]");
    SendMessageA(list, LB_SETCURSEL, 0, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(SendMessageA(subDigits, CB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(SendMessageA(subFiscal, BM_GETCHECK, 0, 0), BST_CHECKED);
    EXPECT_EQ(SendMessageA(mainDigits, CB_GETCURSEL, 0, 0), 0);
    // April, index 3, is the choice when the file names no month.
    EXPECT_EQ(SendMessageA(fiscalStart, CB_GETCURSEL, 0, 0), 3);

    choose(mainDigits, 2);
    Click(mainGannen);
    choose(fiscalStart, 0);
    // The form's own members are read here, before OK: each notice must already have carried the
    // control's state into them.
    EXPECT_EQ(form->CB_MainDigits.ItemIndex, 2);
    EXPECT_TRUE(form->CB_MainGannen.Checked);
    EXPECT_EQ(form->CB_FiscalStart.ItemIndex, 0);
    Click(ChildWithText(window, "&OK"));
  }});
  EXPECT_TRUE(app.boxes.empty());
  // Selecting the entry filled the sub format's options, yet none of its keys is written: showing
  // a value does not count as changing it.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Main", "Digits", "kanji"},
                                              {kIni, "Main", "Gannen", "1"},
                                              {kIni, "Calendar", "FiscalYearStart", "1"}}));
}

// 変更 writes the boxes back into the selected entry, in its place, with its day.
TEST_F(SetupWindowTest, ChangeWritesTheBoxesIntoTheSelectedEntry) {
  store.Set(kIni, "Main", "SMenuNum", "2");
  store.Set(kIni, "Menu1", "Name", "h:n");
  store.Set(kIni, "Menu2", "Name", "m/d");
  store.Set(kIni, "Menu2", "Offset", "+1d");
  const std::vector<HWND> c = Children(window);
  HWND subCombo = c[6], list = c[7], subDay = c[25];
  ShowWith(*form, {[&] {
    SendMessageA(list, LB_SETCURSEL, 1, 0);
    SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(list), LBN_SELCHANGE),
                 reinterpret_cast<LPARAM>(list));
    EXPECT_EQ(TextOf(subDay), "明日");
    SetWindowTextA(subCombo, "yy/m/d");
    Click(ChildWithText(window, "変更(&E)"));
    EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 2);
    EXPECT_EQ(SendMessageA(list, LB_GETCURSEL, 0, 0), 1);
    Click(ChildWithText(window, "&OK"));
  }});
  EXPECT_TRUE(app.boxes.empty());
  // The day +1d was shown and put back unchanged, so only the name is written. A lost day would
  // appear here as an Offset.
  EXPECT_EQ(store.writes, (std::vector<Write>{{kIni, "Menu2", "Name", "yy/m/d"}}));
}

// A finding is shown whole under its box: the longest the dialog gives, a day that is no
// expression with the day's own text quoted, takes no more lines than the finding's place has.
TEST_F(SetupWindowTest, AFindingUnderABoxIsShownWhole) {
  const std::vector<HWND> c = Children(window);
  HWND mainDay = c[14], mainWarning = c[22];
  ShowWith(*form, {[&] {
    for (const char* typed : {"+1w xyz", "+1m +1w monday", "+3b 翌営業日後", "yyyy/mm/dd"}) {
      SCOPED_TRACE(typed);
      SetWindowTextA(mainDay, typed);
      SendMessageA(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(mainDay), CBN_EDITCHANGE),
                   reinterpret_cast<LPARAM>(mainDay));
      const std::wstring finding = WideTextOf(mainWarning);
      ASSERT_FALSE(finding.empty());
      RECT place;
      GetClientRect(mainWarning, &place);
      HDC dc = GetDC(mainWarning);
      // A fresh device context holds the system font. The text must be measured in the label's own
      // font, or its lines would break elsewhere than on the screen.
      HGDIOBJ old =
          SelectObject(dc, reinterpret_cast<HGDIOBJ>(SendMessageW(mainWarning, WM_GETFONT, 0, 0)));
      RECT needed{0, 0, place.right, 0};
      // With DT_CALCRECT nothing is drawn: the width stays that of the label and bottom grows to
      // the height of the wrapped text. DT_NOPREFIX keeps an "&" in the quoted text from being
      // taken for an access key.
      DrawTextW(dc, finding.c_str(), -1, &needed, DT_CALCRECT | DT_WORDBREAK | DT_NOPREFIX);
      SelectObject(dc, old);
      ReleaseDC(mainWarning, dc);
      EXPECT_LE(needed.bottom, place.bottom);
    }
    Click(ChildWithText(window, "キャンセル(&C)"));
  }});
}

TEST_F(SetupWindowTest, AWinCombinationIsNamedBesideTheFieldUntilCleared) {
  store.Set(kIni, "Hotkey", "Key", "Win+Alt+T");
  const std::vector<HWND> c = Children(window);
  HWND field = c[36], note = c[38];
  ShowWith(*form, {[&] {
    // The field knows no Win key: it shows nothing, the note names the keys.
    EXPECT_EQ(SendMessageA(field, HKM_GETHOTKEY, 0, 0), 0);
    EXPECT_EQ(TextOf(note), "設定中: Win+Alt+T");
    // The note is the only place such a combination shows, so clearing must empty it and the
    // stored key, although the hotkey field itself was empty before and after.
    Click(ChildWithText(window, "クリア(&L)"));
    EXPECT_EQ(TextOf(note), "");
    EXPECT_EQ(GetFocus(), field);
    Click(ChildWithText(window, "&OK"));
  }});
  EXPECT_EQ(store.Get(kIni, "Hotkey", "Key"), "");
}

TEST_F(SetupWindowTest, EnterAddsAndAFullListIsRefusedWithAWarning) {
  // Nine entries are counted without any names being stored. Enter makes them ten, the most the
  // list takes, and the next Enter is the one refused.
  store.Set(kIni, "Main", "SMenuNum", "9");
  const std::vector<HWND> c = Children(window);
  HWND subCombo = c[6], list = c[7];
  ShowWith(*form, {[&] {
                     SetWindowTextA(subCombo, "hhnn");
                     // Needed before PressKey, which posts to whichever control has the focus. It
                     // also stays there after the first entry is added, so that the second Enter
                     // arrives in the same box.
                     SetFocus(subCombo);
                     PressKey(VK_RETURN);
                   },
                   [&] {
                     EXPECT_EQ(SendMessageA(list, LB_GETCOUNT, 0, 0), 10);
                     PressKey(VK_RETURN);
                   },
                   [&] { Click(ChildWithText(window, "キャンセル(&C)")); }});
  EXPECT_EQ(app.boxes,
            (std::vector<Box>{{"11個以上のアイテムを追加することは出来ません。", "エラー", 48}}));
  EXPECT_TRUE(store.writes.empty());
}

// What the box holds is read in UTF-16: a character Shift_JIS lacks is named under the box, the
// box keeps it, and OK saves nothing rather than a "?".
TEST_F(SetupWindowTest, ACharacterShiftJisLacksIsNamedKeptAndNeverSaved) {
  store.Set(kIni, "Main", "Main", "yyyy");
  const std::vector<HWND> c = Children(window);
  HWND mainCombo = c[4], mainWarning = c[22], mainFix = c[21];
  ShowWith(*form, {[&] {
    // The first character lies outside the 16-bit range and takes two UTF-16 units, yet the
    // finding must name it as the single U+20BB7. The second one is in Shift_JIS and must not be
    // named.
    SetWindowTextW(mainCombo, L"yyyy \U00020BB7\u7530");
    SendMessageW(window, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(mainCombo), CBN_EDITCHANGE),
                 reinterpret_cast<LPARAM>(mainCombo));
    EXPECT_EQ(TextOf(mainWarning), "※U+20BB7 は Shift_JIS にない文字のため保存できません");
    // There is no replacement to offer, in contrast to a missing quotation mark, so the button
    // stays disabled.
    EXPECT_FALSE(IsWindowEnabled(mainFix));
    Click(ChildWithText(window, "&OK"));
    EXPECT_TRUE(IsWindowVisible(window));
    // Read as wide text: the ANSI call could not tell a kept character from one replaced by a
    // question mark.
    wchar_t kept[32] = L"";
    GetWindowTextW(mainCombo, kept, 32);
    EXPECT_STREQ(kept, L"yyyy \U00020BB7\u7530");
    Click(ChildWithText(window, "キャンセル(&C)"));
  }});
  EXPECT_TRUE(store.writes.empty());
  ASSERT_EQ(app.boxes.size(), 1u);
  EXPECT_EQ(app.boxes[0].text,
            "メイン形式を保存できません: U+20BB7 は Shift_JIS にない文字のため保存できません");
}

TEST_F(SetupWindowTest, ARefusedWriteShowsTheErrorAndKeepsTheDialogOpen) {
  const std::vector<HWND> c = Children(window);
  // The same form is shown twice, so a cancelled showing must leave it fit for another. The errors
  // are emptied each round so that each is compared with its own message alone.
  for (const ProfileWrite refusal : {ProfileWrite::kRefused, ProfileWrite::kHeld}) {
    store.refusal = refusal;
    app.errors.clear();
    ShowWith(*form, {[&] {
      SetWindowTextA(c[4], "yy/mm/dd");
      Click(ChildWithText(window, "&OK"));
      EXPECT_TRUE(IsWindowVisible(window));
      EXPECT_EQ(TextOf(c[4]), "yy/mm/dd");
      Click(ChildWithText(window, "キャンセル(&C)"));
    }});
    EXPECT_EQ(
        app.errors,
        (Items{refusal == ProfileWrite::kHeld
                   ? "ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いた"
                     "ままのため、C:\\koyomaru\\koyomaru.ini に書き込めません"
                   : "C:\\koyomaru\\koyomaru.ini に書き込めません"}));
    // Nothing was recorded as written, so a refused save leaves no part of the settings behind.
    EXPECT_TRUE(store.writes.empty());
    EXPECT_EQ(form->Button1.Tag, 0);
  }
}

// The system's open-file dialog that the settings dialog shows, once it is up.
HWND OpenFileDialogOver(HWND owner) {
  struct Search {
    HWND owner;
    HWND found = nullptr;
  } search{owner};
  EnumThreadWindows(
      GetCurrentThreadId(),
      [](HWND candidate, LPARAM context) -> BOOL {
        auto* search = reinterpret_cast<Search*>(context);
        // "#32770" is the system's class for dialogs. The owner is checked too, so that another
        // dialog on the same thread is not taken for this one.
        if (GetWindow(candidate, GW_OWNER) != search->owner || ClassOf(candidate) != "#32770") {
          return TRUE;
        }
        search->found = candidate;
        // Ends the enumeration at the first match.
        return FALSE;
      },
      reinterpret_cast<LPARAM>(&search));
  return search.found;
}

// 参照… takes the chosen file into the field. The dialog goes to the file's folder on its way;
// the program's current directory is where it was before, so that folder stays free.
TEST_F(SetupWindowTest, BrowseTakesTheChosenFileAndLeavesTheCurrentDirectory) {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "koyomaru-browse";
  std::filesystem::create_directories(folder);
  const std::filesystem::path chosen = folder / "holidays.csv";
  std::ofstream(chosen) << "2024/1/1,元日\n";
  // A known starting point other than the chosen file's folder; if the two were the same, a
  // changed current directory would go unnoticed.
  ASSERT_TRUE(SetCurrentDirectoryW(std::filesystem::temp_directory_path().c_str()));
  wchar_t before[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, before);

  HWND field = nullptr;
  ShowWith(*form, {[&] {
                     // Returns once the file dialog closed; the next steps run inside its loop.
                     Click(ChildWithText(window, "参照(&R)..."));
                   },
                   [&] {
                     HWND dialog = OpenFileDialogOver(window);
                     if (dialog == nullptr) {
                       // Undoes the count for this step. It was raised to 2 before the step began;
                       // back at 1, the next tick runs this same step again.
                       --nextStep;  // not up yet: again at the next tick
                       return;
                     }
                     constexpr int kFileNameBox = 0x47C;  // cmb13, the explorer-style name box
                     SetDlgItemTextW(dialog, kFileNameBox, chosen.c_str());
                     // Posted, so that this step returns before the file dialog acts on it and
                     // closes.
                     PostMessageW(dialog, WM_COMMAND, IDOK, 0);
                   },
                   [&] {
                     // The field has no caption to search for, so it is found as the control just
                     // before the button in the Z order, index 51 before 52.
                     field = GetNextWindow(ChildWithText(window, "参照(&R)..."), GW_HWNDPREV);
                     Click(ChildWithText(window, "キャンセル(&C)"));
                   }});
  std::error_code ignored;
  // Cleared away before the first fatal check, so the folder does not stay behind when the test
  // fails. The error code keeps a failed removal from throwing.
  std::filesystem::remove_all(folder, ignored);
  ASSERT_NE(field, nullptr);
  EXPECT_EQ(std::filesystem::path(WideTextOf(field)), chosen);
  wchar_t after[MAX_PATH] = L"";
  GetCurrentDirectoryW(MAX_PATH, after);
  EXPECT_STREQ(after, before);
  EXPECT_TRUE(app.errors.empty());
}

TEST_F(SetupWindowTest, AQuitRequestEndsTheShowingAsACancelAndTheOuterLoopsWithIt) {
  // The quit message is met by the dialog's modal loop, which consumes it. That loop has to pass
  // the request on through the shared MessageLoop, or the loops around it would run on without
  // knowing of it.
  const int result = ShowWith(*form, {[] { PostQuitMessage(0); }});
  EXPECT_EQ(result, kModalResultCancel);
  EXPECT_FALSE(IsWindowVisible(window));
  EXPECT_TRUE(loop.Terminated());
  EXPECT_TRUE(store.writes.empty());
}

// The settings dialog released while it shows (the tray's close command): the showing ends as
// a cancel, and the form goes once the showing has returned.
TEST(SetupWindowRelease, AReleaseWhileShowingEndsTheShowingFirst) {
  MessageLoop loop;
  RecordingApplication app;
  MemoryProfileStore store;
  Component owner(nullptr);
  // The owner holds the form, so the plain pointer is valid only until the release is handled. The
  // pattern check is empty here and no startup entry is given, so the dialog must also show
  // without them.
  TF_Setup* setup = CreateSetupDialog(
      &owner, SetupServices{app, store, [] { return std::filesystem::path(kExe); }, {}}, loop,
      nullptr);
  const int result = ShowWith(*setup, {[&] { setup->Release(); }});
  EXPECT_EQ(result, kModalResultCancel);
  // Still there after ShowModal has returned: freeing it during the showing would destroy an
  // object whose method is running. Drain then dispatches the posted release and the owner's list
  // becomes empty.
  EXPECT_EQ(owner.Components().size(), 1u);
  Drain();
  EXPECT_TRUE(owner.Components().empty());
  EXPECT_TRUE(store.writes.empty());
}

// The box belongs to owner, which is declared after loop and app and so is destroyed before them.
// The pointer dangles once a posted release has been handled, so tests touch the box only before
// Drain.
class AboutWindowTest : public ::testing::Test {
 protected:
  AboutWindowTest() : about(CreateAboutBox(&owner, app, loop, nullptr)), window(WindowOf(*about)) {}

  MessageLoop loop;
  RecordingApplication app;
  Component owner{nullptr};
  TF_About* about;
  HWND window;
};

TEST_F(AboutWindowTest, ShowsTheVersionBlockOfTheRunningProgram) {
  EXPECT_TRUE(app.errors.empty());
  EXPECT_EQ(TextOf(window), "バージョン情報");
  EXPECT_FALSE(GetWindowLongPtrA(window, GWL_STYLE) & WS_SYSMENU);
  RECT client;
  GetClientRect(window, &client);
  EXPECT_EQ(client.right, 309);
  EXPECT_EQ(client.bottom, 223);
  RECT frame;
  GetWindowRect(window, &frame);
  // Centred on the primary screen. One pixel of difference is allowed, since halving an odd width
  // drops the remainder.
  EXPECT_NEAR((frame.left + frame.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
  RECT work;
  ASSERT_TRUE(SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0));
  EXPECT_GE(frame.left, work.left);
  EXPECT_GE(frame.top, work.top);
  EXPECT_LE(frame.right, work.right);
  EXPECT_LE(frame.bottom, work.bottom);

  const std::vector<HWND> c = Children(window);
  ASSERT_EQ(c.size(), 10u);
  EXPECT_NE(SendMessageA(c[0], STM_GETICON, 0, 0), 0);
  EXPECT_EQ(TextOf(c[1]), "(C) 2026 The Koyomaru developers");
  EXPECT_EQ(TextOf(c[3]), "Ver.0.0.3 [build : 50] (Release)");
  EXPECT_TRUE(GetWindowLongPtrA(c[3], GWL_STYLE) & SS_RIGHT);
  EXPECT_STREQ(FontOf(c[3]).lfFaceName, "Times New Roman");
  EXPECT_EQ(FontOf(c[3]).lfHeight, -19);
  EXPECT_EQ(TextOf(c[6]), "KSW-暦丸くん(爆)");
  EXPECT_EQ(GetNextDlgTabItem(window, nullptr, FALSE), c[7]);
  EXPECT_EQ(LOWORD(SendMessageA(window, DM_GETDEFID, 0, 0)), GetDlgCtrlID(c[7]));
  for (HWND link : {c[8], c[9]}) {
    // Without SS_NOTIFY a static control lets the mouse through to its parent, and the links would
    // see neither clicks nor movement.
    EXPECT_TRUE(GetWindowLongPtrA(link, GWL_STYLE) & SS_NOTIFY);
    EXPECT_TRUE(GetWindowLongPtrA(link, GWL_STYLE) & SS_SUNKEN);
    EXPECT_TRUE(FontOf(link).lfUnderline);
    EXPECT_EQ(FontOf(link).lfHeight, -16);
  }
  EXPECT_EQ(TextOf(c[8]), "問題の報告のしかた（ガイド）");
  EXPECT_EQ(TextOf(c[9]), "使い方ガイド（koyomaru.html）");
}

// The copyright label has a fixed size; a line wider than it wraps and its last word is cut off.
TEST_F(AboutWindowTest, TheCopyrightFitsItsLabelInTheLabelsOwnFont) {
  HWND label = Children(window)[1];
  const std::string text = TextOf(label);
  ASSERT_FALSE(text.empty());
  HDC dc = GetDC(label);
  const HGDIOBJ previous =
      SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(label, WM_GETFONT, 0, 0)));
  SIZE extent{};
  // Measures the text as one line without wrapping, so a width within the label means that no word
  // is moved to a line that would not show.
  const BOOL measured =
      GetTextExtentPoint32A(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  // The font and the device context are given back before the fatal check, so that a failed
  // measurement does not leave them held.
  SelectObject(dc, previous);
  ReleaseDC(label, dc);
  ASSERT_TRUE(measured);
  RECT client;
  GetClientRect(label, &client);
  EXPECT_LE(extent.cx, client.right) << text;
  EXPECT_LE(extent.cy, client.bottom) << text;
}

TEST_F(AboutWindowTest, LinkHoldsTheMouseWhilePressedAndOkReleasesTheBox) {
  const std::vector<HWND> c = Children(window);
  HWND mailto = c[8], web = c[9];
  ShowWith(*about, {[&] {
                      SendMessageA(mailto, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
                      EXPECT_EQ(about->ST_Mailto.FontColor, kLinkRed);
                      SendMessageA(web, WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
                      // Moving to the other link does not turn the first one blue again. Only
                      // movement over the bare surface does that, as the next step with the point
                      // 150, 2 shows.
                      EXPECT_EQ(about->ST_Mailto.FontColor, kLinkRed);
                      SendMessageA(window, WM_MOUSEMOVE, 0, MAKELPARAM(150, 2));  // bare surface
                      EXPECT_EQ(about->ST_Mailto.FontColor, kLinkBlue);
                      EXPECT_EQ(about->ST_KSWWP.FontColor, kLinkBlue);
                      SendMessageA(window, WM_MOUSEMOVE, 0,
                                   MAKELPARAM(20, 115));  // over Label4: no change
                      SendMessageA(mailto, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
                      EXPECT_EQ(about->ST_Mailto.FontColor, kLinkGreen);
                      // While the button is down the link holds the capture, so it also hears of a
                      // release outside its own area and can tell it from a click.
                      EXPECT_EQ(GetCapture(), mailto);
                      // Released outside: blue again, and nothing opens.
                      SendMessageA(mailto, WM_LBUTTONUP, 0, MAKELPARAM(5, 400));
                      EXPECT_EQ(about->ST_Mailto.FontColor, kLinkBlue);
                      EXPECT_NE(GetCapture(), mailto);
                      // Handled after this step, and the next one finds the box still open: Esc
                      // does not close it.
                      PressKey(VK_ESCAPE);
                    },
                    [&] {
                      EXPECT_TRUE(IsWindowVisible(window));
                      PressKey(VK_RETURN);  // OK is the default button
                    }});
  EXPECT_EQ(owner.Components().size(), 1u);  // freed only once the posted release is handled
  Drain();
  EXPECT_TRUE(owner.Components().empty());
}

}  // namespace
}  // namespace koyomaru
