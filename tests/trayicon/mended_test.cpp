/*
 * Checks what happens when an icon, its owner or the shared callback window goes away while
 * something may still refer to it. A left release starts a timed wait for a click, and that wait
 * can run out after its icon or window is gone; the tests destroy one or the other and then move
 * the clock. The window belongs to the owner of the icon it was made for, dies with that owner and
 * is made again when needed. A shell restart adds the shown icons again.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/trayicon/tray_fakes.h"

namespace koyomaru::test {
namespace {

using Kinds = std::vector<std::string>;

class MendedTest : public TrayFixture {};

TEST_F(MendedTest, AWaitOutlivingItsInstanceTouchesNothing) {
  TTrayIcon* icon = LoadedIcon();
  int clicks = 0;
  icon->onClick = [&clicks](Component*) { ++clicks; };
  TCallbackWindow::Shared()->HandleMouse(1, TrayMouse::kLeftUp);
  ASSERT_EQ(waiter.waits.size(), 1u);

  delete icon;
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), nullptr);

  // A newcomer that never received a message is not the current instance either.
  TTrayIcon* newcomer = LoadedIcon(0x52);
  // The newcomer gets the same counter, so a completion that landed on the wrong icon would show
  // up in clicks.
  newcomer->onClick = [&clicks](Component*) { ++clicks; };
  waiter.AdvanceTo(1000);
  EXPECT_EQ(clicks, 0);
  EXPECT_FALSE(newcomer->PendingClick());
}

TEST_F(MendedTest, AWaitOutlivingTheCallbackWindowTouchesNothing) {
  TTrayIcon* icon = LoadedIcon();
  icon->onClick = [](Component*) { FAIL() << "click after the window went"; };
  TCallbackWindow::Shared()->HandleMouse(1, TrayMouse::kLeftUp);
  // Destroying the form takes the icon and the callback window with it, while the wait started
  // above is not yet due.
  form.reset();
  EXPECT_EQ(TCallbackWindow::Shared(), nullptr);
  waiter.AdvanceTo(1000);
}

TEST_F(MendedTest, AClickHandlerThatDestroysItsIconEndsTheCompletionCleanly) {
  TTrayIcon* icon = LoadedIcon();
  // The icon holds this handler, so nothing may use the capture after the delete.
  icon->onClick = [icon](Component*) { delete icon; };
  TCallbackWindow::Shared()->HandleMouse(1, TrayMouse::kLeftUp);
  waiter.AdvanceTo(1000);
  EXPECT_EQ(Registry().Count(), 0u);
  EXPECT_EQ(TCallbackWindow::Shared()->CurrentInstance(), nullptr);
}

// The first owner goes while another owner's icon lives: the shared window must not dangle.
TEST_F(MendedTest, TheCallbackWindowGoesWithItsOwnerAndIsMadeAgain) {
  auto firstOwner = std::make_unique<TForm>(nullptr);
  // This icon must come before LoadedIcon, because the window takes the owner of the icon it is
  // made for.
  auto* first = new TTrayIcon(firstOwner.get());
  first->Icon()->SetImage(Image(0x51));
  first->SetVisible(true);
  TTrayIcon* second = LoadedIcon(0x52);
  const std::uintptr_t oldWindow = TCallbackWindow::Shared()->Handle();
  ASSERT_EQ(TCallbackWindow::Shared()->Owner(), firstOwner.get());
  shell.calls.clear();

  firstOwner.reset();
  EXPECT_EQ(TCallbackWindow::Shared(), nullptr);
  EXPECT_EQ(windows.live, 0);
  // Both icons went through the vanished window; neither could be reached any more.
  EXPECT_EQ(shell.Kinds(), (Kinds{"delete", "delete"}));
  EXPECT_EQ(shell.calls[1].record.uID, 2u);
  EXPECT_EQ(shell.calls[1].record.hWnd, oldWindow);
  EXPECT_FALSE(second->Registered());
  EXPECT_TRUE(second->Visible());

  // Showing the survivor again makes a new window with the survivor's owner.
  shell.calls.clear();
  // Visible is still true from before, so the icon is hidden first; as it is not registered,
  // hiding sends no delete.
  second->SetVisible(false);
  second->SetVisible(true);
  ASSERT_NE(TCallbackWindow::Shared(), nullptr);
  EXPECT_EQ(TCallbackWindow::Shared()->Owner(), form.get());
  EXPECT_EQ(shell.Kinds(), Kinds{"add"});
  EXPECT_EQ(shell.calls[0].record.hWnd, TCallbackWindow::Shared()->Handle());
  EXPECT_NE(shell.calls[0].record.hWnd, oldWindow);

  // A new instance uses that window rather than making a third.
  new TTrayIcon(form.get());
  EXPECT_EQ(windows.created, 2);
}

TEST_F(MendedTest, ANewInstanceAfterTheWindowWentMakesANewOne) {
  auto firstOwner = std::make_unique<TForm>(nullptr);
  new TTrayIcon(firstOwner.get());
  firstOwner.reset();
  ASSERT_EQ(TCallbackWindow::Shared(), nullptr);
  auto* icon = new TTrayIcon(form.get());
  ASSERT_NE(TCallbackWindow::Shared(), nullptr);
  EXPECT_EQ(TCallbackWindow::Shared()->Owner(), form.get());
  // The ID is 1 although another icon came before, since that one is gone.
  EXPECT_EQ(icon->IconId(), 1);
}

TEST_F(MendedTest, AShellRestartAddsEveryShownIconAgain) {
  TTrayIcon* shown = LoadedIcon(0x51);
  TTrayIcon* hidden = LoadedIcon(0x52, false);
  TTrayIcon* later = LoadedIcon(0x53);
  shell.calls.clear();

  TCallbackWindow::Shared()->OnShellRestarted();
  ASSERT_EQ(shell.Kinds(), (Kinds{"add", "add"}));
  // The hidden icon keeps ID 2 and is passed over, so the adds carry 1 and 3.
  EXPECT_EQ(shell.calls[0].record.uID, 1u);
  EXPECT_EQ(shell.calls[1].record.uID, 3u);
  EXPECT_EQ(shell.calls[1].record.hIcon, 0x53u);
  EXPECT_EQ(shell.calls[1].record.hWnd, TCallbackWindow::Shared()->Handle());
  EXPECT_TRUE(shown->Registered());
  EXPECT_FALSE(hidden->Registered());
  EXPECT_TRUE(later->Registered());
}

}  // namespace
}  // namespace koyomaru::test
