/*
 * Tests how an icon gets into a notification area that refuses it at first. Loading the icon makes
 * one try; while it stays pending, a timer period is set and each tick tries again, up to a limit.
 * A shell announcement tries at once and, if that fails too, starts the count afresh. The fake
 * shell's flags decide the outcome, so they are set before the step they should affect.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/trayicon/tray_fakes.h"

namespace koyomaru::test {
namespace {

using Kinds = std::vector<std::string>;

// The shell as it is at sign-in: no notification area yet, so every call is refused.
class AddRetryTest : public TrayFixture {
 protected:
  void SetUp() override {
    TrayFixture::SetUp();
    shell.addResult = false;
    shell.modifyResult = false;
    shell.refuseShownIcons = true;
  }

  void Tick() { TCallbackWindow::Shared()->RetryPendingIcons(); }
};

TEST_F(AddRetryTest, AnIconTheShellRefusesLoadsWithoutErrorAndWaitsForTheShell) {
  TTrayIcon* icon = nullptr;
  EXPECT_NO_THROW(icon = LoadedIcon());
  EXPECT_TRUE(icon->Visible());
  EXPECT_FALSE(icon->Registered());
  EXPECT_TRUE(icon->AddPending());
  // One failed try costs two calls: the refused add, then a modify in case the shell already holds
  // the icon.
  EXPECT_EQ(shell.Kinds(), (Kinds{"add", "modify"}));
  EXPECT_EQ(windows.retryPeriod, kTrayRetryPeriodMs);

  Tick();  // still no shell
  EXPECT_EQ(shell.Kinds(), (Kinds{"add", "modify", "add", "modify"}));
  EXPECT_EQ(windows.retryPeriod, kTrayRetryPeriodMs);

  shell.addResult = true;
  Tick();
  EXPECT_TRUE(icon->Registered());
  EXPECT_FALSE(icon->AddPending());
  EXPECT_EQ(windows.retryPeriod, 0u);
  EXPECT_EQ(shell.calls.back().record.hWnd, TCallbackWindow::Shared()->Handle());

  delete icon;
  EXPECT_EQ(shell.calls.back().kind, "delete");
}

TEST_F(AddRetryTest, TheTimerGivesUpAfterItsTriesAndTheShellsAnnouncementStillAdds) {
  TTrayIcon* icon = LoadedIcon();
  for (unsigned i = 0; i < kTrayRetryTries; ++i) {
    ASSERT_NE(windows.retryPeriod, 0u) << "try " << i;
    Tick();
  }
  EXPECT_EQ(windows.retryPeriod, 0u);
  const std::size_t calls = shell.calls.size();
  Tick();  // a tick already queued when the timer stopped
  EXPECT_EQ(shell.calls.size(), calls);
  // Loading made the first try and each tick one more, at two calls a try; with 3 tries, for
  // instance, that is 2 * (3 + 1) = 8.
  EXPECT_EQ(calls, 2 * (kTrayRetryTries + 1));
  EXPECT_TRUE(icon->AddPending());

  shell.addResult = true;
  TCallbackWindow::Shared()->OnShellRestarted();
  EXPECT_TRUE(icon->Registered());
}

TEST_F(AddRetryTest, AnAnnouncedShellThatFailsStartsAFreshRoundOfTries) {
  TTrayIcon* icon = LoadedIcon();
  for (int i = 0; i < 10; ++i) Tick();
  TCallbackWindow::Shared()->OnShellRestarted();  // still refusing
  EXPECT_TRUE(icon->AddPending());
  // After the ten ticks above, these would use up the first round; the timer still runs because
  // the announcement started the count again.
  for (unsigned i = 1; i < kTrayRetryTries; ++i) Tick();
  EXPECT_EQ(windows.retryPeriod, kTrayRetryPeriodMs);
}

TEST_F(AddRetryTest, AnAnnouncementWhileTheShellKeptTheIconModifiesIt) {
  shell.addResult = true;
  shell.modifyResult = true;
  TTrayIcon* icon = LoadedIcon();
  EXPECT_NO_THROW(TCallbackWindow::Shared()->OnShellRestarted());
  // The first add is from loading. The announcement adds again, is refused because the icon is
  // still shown, and falls back to modify.
  EXPECT_EQ(shell.Kinds(), (Kinds{"add", "add", "modify"}));
  EXPECT_FALSE(shell.calls[1].accepted);
  EXPECT_TRUE(icon->Registered());
  EXPECT_EQ(windows.retryPeriod, 0u);
}

TEST_F(AddRetryTest, AnIconNeverAddedIsNeverDeleted) {
  TTrayIcon* hidden = LoadedIcon();
  hidden->SetVisible(false);
  EXPECT_FALSE(hidden->AddPending());
  TTrayIcon* waiting = LoadedIcon(0x52);
  shell.addResult = true;
  Tick();  // only the icon still shown is tried
  ASSERT_EQ(shell.calls.back().kind, "add");
  EXPECT_EQ(shell.calls.back().record.uID, 2u);
  EXPECT_FALSE(hidden->Registered());

  shell.calls.clear();
  delete hidden;
  EXPECT_TRUE(shell.calls.empty());

  shell.addResult = false;
  TTrayIcon* late = LoadedIcon(0x53);
  shell.calls.clear();
  delete late;
  delete waiting;
  // The third icon was never accepted, so it leaves without a call; the single delete is for icon
  // 2, added by the tick.
  EXPECT_EQ(shell.Kinds(), Kinds{"delete"});
  EXPECT_EQ(shell.calls[0].record.uID, 2u);
}

}  // namespace
}  // namespace koyomaru::test
