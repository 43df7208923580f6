/*
 * Checks that messages from the shell, keyboard ones included, are decoded and then open the menu
 * in the right place. Decoding turns wParam and lParam of either message form into one
 * TrayMessage; routing takes that message, makes its icon current and opens a menu through the
 * presenter. Keyboard openings use the anchor sent with the message and give the icon the focus
 * back on dismissal, while mouse presses use the cursor. The fakes record positions, focus and
 * version requests for comparison.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "tests/trayicon/tray_fakes.h"
#include "trayicon/tray_message.h"

namespace koyomaru::test {
namespace {

// wParam and lParam as the shell sends them with NOTIFYICON_VERSION_4.
std::uint64_t Anchor(int x, int y) {
  // Going through 16 bits first keeps a negative coordinate in its own half: -20 becomes 0xFFEC,
  // where a plain widening would fill the upper bits as well.
  return (static_cast<std::uint64_t>(static_cast<std::uint16_t>(y)) << 16) |
         static_cast<std::uint16_t>(x);
}
std::int64_t V4(std::uint32_t message, std::uint32_t id) {
  // The shift is done in unsigned 32 bits, so ID 0xFFFF gives 0xFFFF0000 and widens to a positive
  // value; an ID above 0xFFFF would lose its top bits.
  return static_cast<std::int64_t>((id << 16) | message);
}

TEST(DecodeTrayMessage, BothFormsBecomeTheSameEventsAndVersion4CarriesTheAnchor) {
  struct Case {
    const char* what;
    std::uint64_t wParam;
    std::int64_t lParam;
    TrayMessage want;
  };
  // In the v1 rows wParam is the ID itself and lParam the bare message; the anchor left out of
  // them keeps its default.
  const Case cases[] = {
      {"v4 Enter or Space",
       Anchor(1250, 790),
       V4(kNinKeySelect, 1),
       {1, TrayMouse::kKeySelect, 1250, 790}},
      {"v4 Shift+F10",
       Anchor(1250, 790),
       V4(kWmContextMenu, 2),
       {2, TrayMouse::kContextMenu, 1250, 790}},
      {"v4 on a monitor left of and above the main one",
       Anchor(-1700, -20),
       V4(kWmContextMenu, 1),
       {1, TrayMouse::kContextMenu, -1700, -20}},
      {"v4 right press",
       Anchor(1250, 790),
       V4(kWmRButtonDown, 1),
       {1, TrayMouse::kRightDown, 1250, 790}},
      {"v4 left double click",
       Anchor(0, 0),
       V4(kWmLButtonDblClk, 7),
       {7, TrayMouse::kLeftDoubleClick, 0, 0}},
      {"v4 the highest ID",
       Anchor(5, 6),
       V4(kWmMButtonUp, 0xFFFF),
       {0xFFFF, TrayMouse::kMiddleUp, 5, 6}},
      // A left click's selection comes after its release, which the mouse routing has seen.
      {"v4 left click selection", Anchor(1, 2), V4(kNinSelect, 1), {1, TrayMouse::kOther, 1, 2}},
      {"v4 right double click", Anchor(1, 2), V4(0x0206, 1), {1, TrayMouse::kOther, 1, 2}},
      {"v1 right press", 1, kWmRButtonDown, {1, TrayMouse::kRightDown}},
      {"v1 move", 3, kWmMouseMove, {3, TrayMouse::kMove}},
      {"v1 left release", 1, kWmLButtonUp, {1, TrayMouse::kLeftUp}},
      {"v1 middle double click", 1, 0x0209, {1, TrayMouse::kOther}},
      {"v1 nothing", 1, 0, {1, TrayMouse::kOther}},
      // High bits above the low double word make it no message at all.
      {"v1 beyond 32 bits", 1, 0x10000000201ll, {1, TrayMouse::kOther}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(DecodeTrayMessage(c.wParam, c.lParam), c.want);
  }
}

// A menu that records where it opened and is dismissed, or chooses its one item; what it runs
// while open stands for messages the menu's own loop handles.
class ScriptedPresenter : public MenuPresenter {
 public:
  TMenuItem* Track(TMenuItem& root, int x, int y) override {
    opened.push_back(std::to_string(x) + "," + std::to_string(y));
    // The hook is emptied before it runs, so a second menu opened from inside it would be recorded
    // without running it again.
    if (whileOpen) std::exchange(whileOpen, nullptr)();
    // Choosing needs at least one item, since front() on an empty list is undefined.
    return choose ? root.Items().front().get() : nullptr;
  }
  void Post(std::function<void()> action) override { action(); }

  std::vector<std::string> opened;
  std::function<void()> whileOpen;
  bool choose = false;
};

class KeyboardRoutingTest : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    icon = LoadedIcon();
    menu = new TPopupMenu(form.get(), &presenter);
    menu->Items().Add(std::make_unique<TMenuItem>("M_Main", "stamp"));
    icon->SetLBPopupMenu(menu);
    icon->SetRBPopupMenu(menu);
    // The cursor differs from the default anchor in Send, so a recorded position tells which of
    // the two placed the menu.
    system.cursor = {300, 200};
  }

  void Send(std::uint32_t message, int x = 1250, int y = 790) {
    TCallbackWindow::Shared()->HandleMessage(DecodeTrayMessage(Anchor(x, y), V4(message, 1)));
  }

  TTrayIcon* icon = nullptr;
  TPopupMenu* menu = nullptr;
  ScriptedPresenter presenter;
};

using Strings = std::vector<std::string>;

TEST_F(KeyboardRoutingTest, TheKeyboardOpensTheMenuAtTheIconAndADismissalReturnsTheFocus) {
  struct Case {
    const char* what;
    std::vector<std::uint32_t> messages;
    bool choose;
    Strings opened;
    std::vector<std::uint32_t> focused;
  };
  // A right press makes the next context-menu message count as its own, once: with two of them,
  // the second comes from the keyboard and opens at 1250,790. A left press in between ends that,
  // so the message after it counts as the keyboard's.
  const Case cases[] = {
      {"Enter or Space, then Esc", {kNinKeySelect}, false, {"1250,790"}, {1}},
      {"Shift+F10 or Apps, then Esc", {kWmContextMenu}, false, {"1250,790"}, {1}},
      {"Enter, then an item", {kNinKeySelect}, true, {"1250,790"}, {}},
      // The mouse as before: the press opens the menu at the cursor; its release's
      // context-menu message opens nothing more.
      {"right click", {kWmRButtonDown, kWmRButtonUp, kWmContextMenu}, false, {"300,200"}, {}},
      {"left click", {kWmLButtonDown, kWmLButtonUp, kNinSelect}, false, {"300,200"}, {}},
      {"right click, then Apps",
       {kWmRButtonDown, kWmRButtonUp, kWmContextMenu, kWmContextMenu},
       false,
       {"300,200", "1250,790"},
       {1}},
      // A right press dragged off the icon sends no context-menu message of its own.
      {"right press, left click, Apps",
       {kWmRButtonDown, kWmLButtonDown, kWmContextMenu},
       false,
       {"300,200", "300,200", "1250,790"},
       {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    presenter.opened.clear();
    presenter.choose = c.choose;
    shell.focused.clear();
    // Just the recordings are cleared between rows; the icon and the window carry their state
    // over, so a row starts from what the one before left.
    for (std::uint32_t message : c.messages) Send(message);
    EXPECT_EQ(presenter.opened, c.opened);
    EXPECT_EQ(shell.focused, c.focused);
  }
}

TEST_F(KeyboardRoutingTest, EnterRepeatedWhileTheMenuShowsOpensNoSecondMenu) {
  presenter.whileOpen = [this] { Send(kNinKeySelect); };
  Send(kNinKeySelect);
  EXPECT_EQ(presenter.opened, Strings{"1250,790"});
  // One foreground and one process entry show that the nested message stopped before either step.
  EXPECT_EQ(system.log, (Strings{"foreground", "process"}));
  Send(kNinKeySelect);  // once closed, the next opens it again
  EXPECT_EQ(presenter.opened, (Strings{"1250,790", "1250,790"}));
}

TEST_F(KeyboardRoutingTest, ADisabledIconOrOneWithoutAutoPopupOpensNothing) {
  icon->SetEnabled(false);
  Send(kNinKeySelect);
  icon->SetEnabled(true);
  icon->SetAutoPopup(false);
  Send(kWmContextMenu);
  EXPECT_TRUE(presenter.opened.empty());
  EXPECT_TRUE(shell.focused.empty());
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), icon);
}

TEST_F(KeyboardRoutingTest, EveryAddAsksForVersion4) {
  EXPECT_EQ(shell.versionsSet, 1);
  TCallbackWindow::Shared()->OnShellRestarted();
  EXPECT_EQ(shell.versionsSet, 2);
  shell.addResult = false;
  // With the modify refused too, the icon stays pending, which is what gives the retry below
  // something to add.
  shell.modifyResult = false;
  TCallbackWindow::Shared()->OnShellRestarted();
  EXPECT_EQ(shell.versionsSet, 2) << "nothing was added";
  shell.addResult = true;
  TCallbackWindow::Shared()->RetryPendingIcons();
  EXPECT_EQ(shell.versionsSet, 3);
  EXPECT_EQ(shell.lastVersioned, 1u);
}

}  // namespace
}  // namespace koyomaru::test
