/*
 * Drives the callback window with tray mouse messages and checks which events, menus and timed
 * clicks come out. A message makes its icon current, even a disabled one; an enabled icon then
 * raises the matching event or, for a press whose button has a menu, brings the owning form to the
 * foreground, handles waiting messages and opens the menu. A left release without a mouse-up
 * handler uses the pending-click flag and a wait to tell a click from a double click. Nothing
 * depends on real time: the tests set the cursor and move the waiter's clock.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/trayicon/tray_fakes.h"

namespace koyomaru::test {
namespace {

// Logs every event of one tray icon as text: "down 0 8 640 780", "click", ...
class MouseRoutingTest : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    icon = LoadedIcon();
  }

  // Setting all the handlers also chooses a path: with onMouseUp set, a left release raises that
  // event and times no click, so tests about clicks clear it afterwards.
  void WatchAll(TTrayIcon* target) {
    target->onMouseDown = [this](Component* sender, TMouseButton button, TShiftState shift, int x,
                                 int y) { Log(sender, "down " + Mouse(button, shift, x, y)); };
    target->onMouseUp = [this](Component* sender, TMouseButton button, TShiftState shift, int x,
                               int y) { Log(sender, "up " + Mouse(button, shift, x, y)); };
    target->onMouseMove = [this](Component* sender, TShiftState shift, int x, int y) {
      Log(sender,
          "move " + std::to_string(shift) + " " + std::to_string(x) + " " + std::to_string(y));
    };
    target->onClick = [this](Component* sender) { Log(sender, "click"); };
    target->onDblClick = [this](Component* sender) { Log(sender, "dbl"); };
  }

  static std::string Mouse(TMouseButton button, TShiftState shift, int x, int y) {
    return std::to_string(static_cast<int>(button)) + " " + std::to_string(shift) + " " +
           std::to_string(x) + " " + std::to_string(y);
  }

  // Whatever another icon raised gets the prefix "other ", so the text alone tells which icon it
  // came from.
  void Log(Component* sender, const std::string& text) {
    events.push_back(sender == icon ? text : "other " + text);
  }

  void Send(TrayMouse mouse, std::uint64_t id = 1) {
    TCallbackWindow::Shared()->HandleMouse(id, mouse);
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  TTrayIcon* icon = nullptr;
  std::vector<std::string> events;
  RecordingPresenter presenter;
};

using Events = std::vector<std::string>;

TEST_F(MouseRoutingTest, MessagesForNoRegisteredIconDoNothing) {
  WatchAll(icon);
  // The last ID has 1 in its low 32 bits, so it would reach the icon if the ID were cut to that
  // width.
  for (std::uint64_t id : {0ull, 2ull, 0x100000001ull}) {
    Send(TrayMouse::kLeftDown, id);
    Send(TrayMouse::kLeftDoubleClick, id);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), nullptr);
  EXPECT_FALSE(icon->PendingClick());
}

TEST_F(MouseRoutingTest, EachMessageRaisesItsEventWithTheCursorReadNow) {
  WatchAll(icon);
  icon->onClick = nullptr;  // releases raise mouse-up events here
  const struct {
    TrayMouse mouse;
    const char* want;  // "" for nothing
  } cases[] = {
      {TrayMouse::kMove, "move 0 640 780"},
      {TrayMouse::kLeftDown, "down 0 8 640 780"},
      {TrayMouse::kLeftUp, "up 0 8 640 780"},
      {TrayMouse::kLeftDoubleClick, "dbl"},
      {TrayMouse::kRightDown, "down 1 16 640 780"},
      {TrayMouse::kRightUp, "up 1 16 640 780"},
      {TrayMouse::kMiddleDown, "down 2 32 640 780"},
      {TrayMouse::kMiddleUp, "up 2 32 640 780"},
      {TrayMouse::kOther, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.mouse));
    Send(c.mouse);
    EXPECT_EQ(TakeEvents(), c.want[0] ? Events{c.want} : Events{});
  }
  system.cursor = {-10, 3};
  Send(TrayMouse::kMove);
  EXPECT_EQ(TakeEvents(), Events{"move 0 -10 3"});
}

TEST_F(MouseRoutingTest, ADisabledIconBecomesCurrentAndIgnoresEverything) {
  WatchAll(icon);
  auto* other = LoadedIcon(0x52);
  WatchAll(other);
  Send(TrayMouse::kLeftDoubleClick);  // pending flag set while enabled
  TakeEvents();
  icon->SetEnabled(false);
  Send(TrayMouse::kLeftDoubleClick);
  ASSERT_FALSE(icon->PendingClick());

  // Another icon is made current here, so that the last check proves the disabled one took over by
  // its messages.
  Send(TrayMouse::kMove, 2);
  TakeEvents();
  ASSERT_EQ(TCallbackWindow::Shared()->CurrentInstance(), other);
  icon->SetLBPopupMenu(new TPopupMenu(form.get(), &presenter));
  // The loop covers each kind of message as long as the enumerators run on from 0 and kOther stays
  // last.
  for (int mouse = 0; mouse <= static_cast<int>(TrayMouse::kOther); ++mouse) {
    Send(static_cast<TrayMouse>(mouse));
  }
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(presenter.tracked.empty());
  EXPECT_TRUE(waiter.waits.empty());
  EXPECT_FALSE(icon->PendingClick());
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), icon);
}

TEST_F(MouseRoutingTest, APressWithAMenuPopsItUpInsteadOfMouseDown) {
  WatchAll(icon);
  auto* menu = new TPopupMenu(form.get(), &presenter);
  // The popup goes into the system log, not into events, so that one list shows its order after
  // foreground and process.
  menu->onPopup = [this](Component*) { system.log.push_back("popup"); };
  icon->SetLBPopupMenu(menu);
  icon->SetRBPopupMenu(menu);

  Send(TrayMouse::kLeftDown);
  Send(TrayMouse::kRightDown);
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(presenter.tracked.size(), 2u);
  EXPECT_EQ(presenter.tracked[0].root, &menu->Items());
  EXPECT_EQ(presenter.tracked[0].x, 640);
  EXPECT_EQ(presenter.tracked[0].y, 780);
  EXPECT_EQ(system.log,
            (Events{"foreground", "process", "popup", "foreground", "process", "popup"}));
  EXPECT_EQ(system.foreground[0], form.get());

  // The middle button never pops up a menu.
  Send(TrayMouse::kMiddleDown);
  EXPECT_EQ(TakeEvents(), Events{"down 2 32 640 780"});

  icon->SetAutoPopup(false);
  Send(TrayMouse::kLeftDown);
  Send(TrayMouse::kRightDown);
  EXPECT_EQ(TakeEvents(), (Events{"down 0 8 640 780", "down 1 16 640 780"}));
  EXPECT_EQ(presenter.tracked.size(), 2u);
}

TEST_F(MouseRoutingTest, APressWithoutItsMenuRaisesMouseDown) {
  WatchAll(icon);
  icon->SetRBPopupMenu(new TPopupMenu(form.get(), &presenter));
  Send(TrayMouse::kLeftDown);
  EXPECT_EQ(TakeEvents(), Events{"down 0 8 640 780"});
  EXPECT_TRUE(presenter.tracked.empty());
}

TEST_F(MouseRoutingTest, AnOwnerThatIsNoFormSkipsTheForeground) {
  Component plain(nullptr);
  // Never shown, yet the press finds it by its ID. It belongs to plain, as does the menu, and so
  // both go at the end of the test body.
  auto* loose = new TTrayIcon(&plain);
  loose->SetRBPopupMenu(new TPopupMenu(&plain, &presenter));
  Send(TrayMouse::kRightDown, static_cast<std::uint64_t>(loose->IconId()));
  EXPECT_EQ(presenter.tracked.size(), 1u);
  // An owner that is no form skips the process step too, not just the foreground.
  EXPECT_TRUE(system.log.empty());
}

TEST_F(MouseRoutingTest, WaitingMessagesAreHandledBeforeTheMenuOpens) {
  WatchAll(icon);
  icon->onMouseUp = nullptr;
  auto* menu = new TPopupMenu(form.get(), &presenter);
  menu->onPopup = [this](Component*) { events.push_back("popup"); };
  icon->SetLBPopupMenu(menu);
  // The rest of a quick double click is already waiting as the first press is handled.
  system.pending = [this] {
    Send(TrayMouse::kLeftUp);
    Send(TrayMouse::kLeftDoubleClick);
    Send(TrayMouse::kLeftUp);
  };
  // The three waiting messages run before the popup: the first release sets the flag, the double
  // click raises dbl, and the second release clears the flag. No click shows up, as the clock is
  // never moved.
  Send(TrayMouse::kLeftDown);
  EXPECT_EQ(TakeEvents(), (Events{"dbl", "popup"}));
}

TEST_F(MouseRoutingTest, TheMenuComesFromTheCurrentInstanceAfterWaitingMessages) {
  auto* menuOne = new TPopupMenu(form.get(), &presenter);
  auto* menuTwo = new TPopupMenu(form.get(), &presenter);
  icon->SetRBPopupMenu(menuOne);
  TTrayIcon* other = LoadedIcon(0x52);
  other->SetRBPopupMenu(menuTwo);
  // The move makes the second icon current after the press has already arrived for the first, so
  // the menu must be looked up once the waiting messages are handled.
  system.pending = [this] { Send(TrayMouse::kMove, 2); };
  Send(TrayMouse::kRightDown);
  ASSERT_EQ(presenter.tracked.size(), 1u);
  EXPECT_EQ(presenter.tracked[0].root, &menuTwo->Items());
}

TEST_F(MouseRoutingTest, AMenuRemovedWhileMessagesWaitIsNotPoppedUp) {
  auto* menu = new TPopupMenu(form.get(), &presenter);
  icon->SetRBPopupMenu(menu);
  system.pending = [menu] { delete menu; };
  Send(TrayMouse::kRightDown);
  EXPECT_TRUE(presenter.tracked.empty());
  EXPECT_EQ(icon->RBPopupMenu(), nullptr);
}

// Left-button sequences against a clock that moves only as the rows say. D is 500 ms, so a
// wait started at t ends at t + 550.
TEST_F(MouseRoutingTest, LeftButtonSequencesTellClicksFromDoubleClicks) {
  struct Step {
    long at;                         // ms; the clock is moved here first, running due waits
    std::optional<TrayMouse> mouse;  // none: only move the clock
    bool flag;                       // pending-click flag afterwards
    Events events;                   // raised by this step
  };
  struct Row {
    const char* name;
    std::vector<Step> steps;
  };
  // A release with the flag clear sets it and starts a wait; one with the flag set clears it and
  // starts none. A wait that runs out with the flag set raises the click and clears it. So in the
  // third row the wait from 100 ends at 650 on the flag the double click set, and the release at
  // 700 finds it clear and waits until 1250. In the fourth, the release at 500 starts a wait due
  // at 1050, but the wait from 100 uses up its flag at 650.
  const Row rows[] = {
      {"single click",
       {{0, TrayMouse::kLeftDown, false, {"down 0 8 640 780"}},
        {100, TrayMouse::kLeftUp, true, {}},
        {649, {}, true, {}},
        {650, {}, false, {"click"}}}},
      {"double click",
       {{0, TrayMouse::kLeftDown, false, {"down 0 8 640 780"}},
        {100, TrayMouse::kLeftUp, true, {}},
        {200, TrayMouse::kLeftDoubleClick, true, {"dbl"}},
        {300, TrayMouse::kLeftUp, false, {}},
        {650, {}, false, {}}}},
      {"double click whose second release comes after the first wait",
       {{0, TrayMouse::kLeftDown, false, {"down 0 8 640 780"}},
        {100, TrayMouse::kLeftUp, true, {}},
        {200, TrayMouse::kLeftDoubleClick, true, {"dbl"}},
        {650, {}, false, {"click"}},
        {700, TrayMouse::kLeftUp, true, {}},
        {1250, {}, false, {"click"}}}},
      {"triple click within the first wait",
       {{0, TrayMouse::kLeftDown, false, {"down 0 8 640 780"}},
        {100, TrayMouse::kLeftUp, true, {}},
        {200, TrayMouse::kLeftDoubleClick, true, {"dbl"}},
        {300, TrayMouse::kLeftUp, false, {}},
        {400, TrayMouse::kLeftDown, false, {"down 0 8 640 780"}},
        {500, TrayMouse::kLeftUp, true, {}},
        {650, {}, false, {"click"}},
        {1050, {}, false, {}}}},
  };

  WatchAll(icon);
  icon->onMouseUp = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    // The clock may go back to 0 because the row before has to end with no wait left over.
    waiter.now = 0;
    for (const Step& step : row.steps) {
      SCOPED_TRACE(step.at);
      // The clock moves first, so a wait due at this moment ends before the message is sent.
      waiter.AdvanceTo(step.at);
      if (step.mouse) Send(*step.mouse);
      EXPECT_EQ(icon->PendingClick(), step.flag);
      EXPECT_EQ(TakeEvents(), step.events);
    }
    EXPECT_TRUE(waiter.waits.empty());
  }
}

TEST_F(MouseRoutingTest, TheWaitLastsTheDoubleClickTimePlusFifty) {
  icon->onClick = [this](Component*) { events.push_back("click"); };
  system.doubleClickTime = 200;
  Send(TrayMouse::kLeftUp);
  ASSERT_EQ(waiter.waits.size(), 1u);
  EXPECT_EQ(waiter.waits[0].due, 250);
}

TEST_F(MouseRoutingTest, DisablingDuringAWaitPreventsTheClick) {
  WatchAll(icon);
  icon->onMouseUp = nullptr;
  Send(TrayMouse::kLeftUp);
  icon->SetEnabled(false);
  // Enabled again before the wait is due at 550, so being disabled at that moment is not what
  // holds the click back.
  icon->SetEnabled(true);
  waiter.AdvanceTo(1000);
  EXPECT_TRUE(events.empty());
}

TEST_F(MouseRoutingTest, WithMouseUpSetNoClickIsEverTimed) {
  WatchAll(icon);
  Send(TrayMouse::kLeftDown);
  Send(TrayMouse::kLeftUp);
  Send(TrayMouse::kLeftDoubleClick);
  Send(TrayMouse::kLeftUp);
  waiter.AdvanceTo(5000);
  EXPECT_EQ(TakeEvents(), (Events{"down 0 8 640 780", "up 0 8 640 780", "dbl", "up 0 8 640 780"}));
  EXPECT_TRUE(icon->PendingClick());  // set by the double click, untouched by the releases
}

TEST_F(MouseRoutingTest, DoubleClickWithoutClickHandlerThenAReleaseClearsTheFlag) {
  icon->onDblClick = [this](Component*) { events.push_back("dbl"); };
  Send(TrayMouse::kLeftDoubleClick);
  EXPECT_EQ(TakeEvents(), Events{"dbl"});
  EXPECT_TRUE(icon->PendingClick());
  Send(TrayMouse::kLeftUp);
  EXPECT_FALSE(icon->PendingClick());
  EXPECT_TRUE(waiter.waits.empty());
}

TEST_F(MouseRoutingTest, ACompletionActsOnTheCurrentInstance) {
  WatchAll(icon);
  icon->onMouseUp = nullptr;
  TTrayIcon* other = LoadedIcon(0x52);
  WatchAll(other);
  other->onMouseUp = nullptr;
  Send(TrayMouse::kLeftUp);  // starts the wait for the first icon
  Send(TrayMouse::kLeftUp,
       2);  // the second icon's release makes it current and starts its own wait
  // Both waits are due at 550. The first to end finds the second icon current, raises its click
  // and clears its flag; the other finds that flag clear and does nothing.
  waiter.AdvanceTo(1000);
  EXPECT_EQ(TakeEvents(), Events{"other click"});
  EXPECT_TRUE(icon->PendingClick());  // nothing cleared the first icon's flag
}

TEST_F(MouseRoutingTest, FlagChangesStayWhenAHandlerThrows) {
  icon->onDblClick = [](Component*) { throw std::runtime_error("handler"); };
  // The flag is set before the handler is called, so the exception cannot undo it.
  EXPECT_THROW(Send(TrayMouse::kLeftDoubleClick), std::runtime_error);
  EXPECT_TRUE(icon->PendingClick());
}

}  // namespace
}  // namespace koyomaru::test
