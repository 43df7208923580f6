#include <gtest/gtest.h>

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

  void Log(Component* sender, const std::string& text) {
    events.push_back(sender == icon ? text : "other " + text);
  }

  void Send(std::int64_t lParam, std::uint64_t id = 1) {
    TCallbackWindow::Shared()->HandleTrayMessage(id, lParam);
  }

  std::vector<std::string> TakeEvents() { return std::exchange(events, {}); }

  TTrayIcon* icon = nullptr;
  std::vector<std::string> events;
  RecordingPresenter presenter;
};

using Events = std::vector<std::string>;

TEST_F(MouseRoutingTest, MessagesForNoRegisteredIconDoNothing) {
  WatchAll(icon);
  for (std::uint64_t id : {0ull, 2ull, 0x100000001ull}) {
    Send(513, id);
    Send(515, id);
  }
  EXPECT_TRUE(events.empty());
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), nullptr);
  EXPECT_FALSE(icon->PendingClick());
}

TEST_F(MouseRoutingTest, EachMessageRaisesItsEventWithTheCursorReadNow) {
  WatchAll(icon);
  icon->onClick = nullptr;  // releases raise mouse-up events here
  const struct {
    std::int64_t lParam;
    const char* want;  // "" for nothing
  } cases[] = {
      {512, "move 0 640 780"},
      {513, "down 0 8 640 780"},
      {514, "up 0 8 640 780"},
      {515, "dbl"},
      {516, "down 1 16 640 780"},
      {517, "up 1 16 640 780"},
      {518, ""},
      {519, "down 2 32 640 780"},
      {520, "up 2 32 640 780"},
      {521, ""},
      {0, ""},
      {511, ""},
      {0x10000000201ll, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.lParam);
    Send(c.lParam);
    EXPECT_EQ(TakeEvents(), c.want[0] ? Events{c.want} : Events{});
  }
  system.cursor = {-10, 3};
  Send(512);
  EXPECT_EQ(TakeEvents(), Events{"move 0 -10 3"});
}

TEST_F(MouseRoutingTest, ADisabledIconBecomesCurrentAndIgnoresEverything) {
  WatchAll(icon);
  auto* other = LoadedIcon(0x52);
  WatchAll(other);
  Send(515);  // pending flag set while enabled
  TakeEvents();
  icon->SetEnabled(false);
  Send(515);
  ASSERT_FALSE(icon->PendingClick());

  Send(512, 2);
  TakeEvents();
  ASSERT_EQ(TCallbackWindow::Shared()->CurrentInstance(), other);
  icon->SetLBPopupMenu(new TPopupMenu(form.get(), &presenter));
  for (std::int64_t message = 512; message <= 521; ++message) Send(message);
  EXPECT_TRUE(events.empty());
  EXPECT_TRUE(presenter.tracked.empty());
  EXPECT_TRUE(waiter.waits.empty());
  EXPECT_FALSE(icon->PendingClick());
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), icon);
}

TEST_F(MouseRoutingTest, APressWithAMenuPopsItUpInsteadOfMouseDown) {
  WatchAll(icon);
  auto* menu = new TPopupMenu(form.get(), &presenter);
  menu->onPopup = [this](Component*) { system.log.push_back("popup"); };
  icon->SetLBPopupMenu(menu);
  icon->SetRBPopupMenu(menu);

  Send(513);
  Send(516);
  EXPECT_TRUE(events.empty());
  ASSERT_EQ(presenter.tracked.size(), 2u);
  EXPECT_EQ(presenter.tracked[0].root, &menu->Items());
  EXPECT_EQ(presenter.tracked[0].x, 640);
  EXPECT_EQ(presenter.tracked[0].y, 780);
  EXPECT_EQ(system.log,
            (Events{"foreground", "process", "popup", "foreground", "process", "popup"}));
  EXPECT_EQ(system.foreground[0], form.get());

  // The middle button never pops up a menu.
  Send(519);
  EXPECT_EQ(TakeEvents(), Events{"down 2 32 640 780"});

  icon->SetAutoPopup(false);
  Send(513);
  Send(516);
  EXPECT_EQ(TakeEvents(), (Events{"down 0 8 640 780", "down 1 16 640 780"}));
  EXPECT_EQ(presenter.tracked.size(), 2u);
}

TEST_F(MouseRoutingTest, APressWithoutItsMenuRaisesMouseDown) {
  WatchAll(icon);
  icon->SetRBPopupMenu(new TPopupMenu(form.get(), &presenter));
  Send(513);
  EXPECT_EQ(TakeEvents(), Events{"down 0 8 640 780"});
  EXPECT_TRUE(presenter.tracked.empty());
}

TEST_F(MouseRoutingTest, AnOwnerThatIsNoFormSkipsTheForeground) {
  Component plain(nullptr);
  auto* loose = new TTrayIcon(&plain);
  loose->SetRBPopupMenu(new TPopupMenu(&plain, &presenter));
  Send(516, static_cast<std::uint64_t>(loose->IconId()));
  EXPECT_EQ(presenter.tracked.size(), 1u);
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
    Send(514);
    Send(515);
    Send(514);
  };
  Send(513);
  EXPECT_EQ(TakeEvents(), (Events{"dbl", "popup"}));
}

TEST_F(MouseRoutingTest, TheMenuComesFromTheCurrentInstanceAfterWaitingMessages) {
  auto* menuOne = new TPopupMenu(form.get(), &presenter);
  auto* menuTwo = new TPopupMenu(form.get(), &presenter);
  icon->SetRBPopupMenu(menuOne);
  TTrayIcon* other = LoadedIcon(0x52);
  other->SetRBPopupMenu(menuTwo);
  system.pending = [this] { Send(512, 2); };
  Send(516);
  ASSERT_EQ(presenter.tracked.size(), 1u);
  EXPECT_EQ(presenter.tracked[0].root, &menuTwo->Items());
}

TEST_F(MouseRoutingTest, AMenuRemovedWhileMessagesWaitIsNotPoppedUp) {
  auto* menu = new TPopupMenu(form.get(), &presenter);
  icon->SetRBPopupMenu(menu);
  system.pending = [menu] { delete menu; };
  Send(516);
  EXPECT_TRUE(presenter.tracked.empty());
  EXPECT_EQ(icon->RBPopupMenu(), nullptr);
}

// Left-button sequences against a clock that moves only as the rows say. D is 500 ms, so a
// wait started at t ends at t + 550.
TEST_F(MouseRoutingTest, LeftButtonSequencesTellClicksFromDoubleClicks) {
  struct Step {
    long at;              // ms; the clock is moved here first, running waits that came due
    std::int64_t lParam;  // 0: only move the clock
    bool flag;            // pending-click flag afterwards
    Events events;        // raised by this step
  };
  struct Row {
    const char* name;
    std::vector<Step> steps;
  };
  const Row rows[] = {
      {"single click",
       {{0, 513, false, {"down 0 8 640 780"}},
        {100, 514, true, {}},
        {649, 0, true, {}},
        {650, 0, false, {"click"}}}},
      {"double click",
       {{0, 513, false, {"down 0 8 640 780"}},
        {100, 514, true, {}},
        {200, 515, true, {"dbl"}},
        {300, 514, false, {}},
        {650, 0, false, {}}}},
      {"double click whose second release comes after the first wait",
       {{0, 513, false, {"down 0 8 640 780"}},
        {100, 514, true, {}},
        {200, 515, true, {"dbl"}},
        {650, 0, false, {"click"}},
        {700, 514, true, {}},
        {1250, 0, false, {"click"}}}},
      {"triple click within the first wait",
       {{0, 513, false, {"down 0 8 640 780"}},
        {100, 514, true, {}},
        {200, 515, true, {"dbl"}},
        {300, 514, false, {}},
        {400, 513, false, {"down 0 8 640 780"}},
        {500, 514, true, {}},
        {650, 0, false, {"click"}},
        {1050, 0, false, {}}}},
  };

  WatchAll(icon);
  icon->onMouseUp = nullptr;
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    waiter.now = 0;
    for (const Step& step : row.steps) {
      SCOPED_TRACE(step.at);
      waiter.AdvanceTo(step.at);
      if (step.lParam != 0) Send(step.lParam);
      EXPECT_EQ(icon->PendingClick(), step.flag);
      EXPECT_EQ(TakeEvents(), step.events);
    }
    EXPECT_TRUE(waiter.waits.empty());
  }
}

TEST_F(MouseRoutingTest, TheWaitLastsTheDoubleClickTimePlusFifty) {
  icon->onClick = [this](Component*) { events.push_back("click"); };
  system.doubleClickTime = 200;
  Send(514);
  ASSERT_EQ(waiter.waits.size(), 1u);
  EXPECT_EQ(waiter.waits[0].due, 250);
}

TEST_F(MouseRoutingTest, DisablingDuringAWaitPreventsTheClick) {
  WatchAll(icon);
  icon->onMouseUp = nullptr;
  Send(514);
  icon->SetEnabled(false);
  icon->SetEnabled(true);
  waiter.AdvanceTo(1000);
  EXPECT_TRUE(events.empty());
}

TEST_F(MouseRoutingTest, WithMouseUpSetNoClickIsEverTimed) {
  WatchAll(icon);
  Send(513);
  Send(514);
  Send(515);
  Send(514);
  waiter.AdvanceTo(5000);
  EXPECT_EQ(TakeEvents(), (Events{"down 0 8 640 780", "up 0 8 640 780", "dbl", "up 0 8 640 780"}));
  EXPECT_TRUE(icon->PendingClick());  // set by 515, untouched by the releases
}

TEST_F(MouseRoutingTest, DoubleClickWithoutClickHandlerThenAReleaseClearsTheFlag) {
  icon->onDblClick = [this](Component*) { events.push_back("dbl"); };
  Send(515);
  EXPECT_EQ(TakeEvents(), Events{"dbl"});
  EXPECT_TRUE(icon->PendingClick());
  Send(514);
  EXPECT_FALSE(icon->PendingClick());
  EXPECT_TRUE(waiter.waits.empty());
}

TEST_F(MouseRoutingTest, ACompletionActsOnTheCurrentInstance) {
  WatchAll(icon);
  icon->onMouseUp = nullptr;
  TTrayIcon* other = LoadedIcon(0x52);
  WatchAll(other);
  other->onMouseUp = nullptr;
  Send(514);     // starts the wait for the first icon
  Send(514, 2);  // the second icon's release makes it current and starts its own wait
  waiter.AdvanceTo(1000);
  EXPECT_EQ(TakeEvents(), Events{"other click"});
  EXPECT_TRUE(icon->PendingClick());  // nothing cleared the first icon's flag
}

TEST_F(MouseRoutingTest, FlagChangesStayWhenAHandlerThrows) {
  icon->onDblClick = [](Component*) { throw std::runtime_error("handler"); };
  EXPECT_THROW(Send(515), std::runtime_error);
  EXPECT_TRUE(icon->PendingClick());
}

}  // namespace
}  // namespace koyomaru::test
