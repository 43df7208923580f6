/*
 * Checks how a tray icon turns property changes into shell calls, using a recording shell, a fake
 * window and a platform bound by the fixture. A typical test builds an icon on the fixture's form,
 * drives its setters, then compares the recorded calls and the icon's own state. The form owns the
 * icons, so a test deletes one by hand only where the deletion matters. LoadedIcon with its
 * defaults already records one add, which is why tests that count later calls clear the list
 * first.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/errors.h"
#include "tests/trayicon/tray_fakes.h"

namespace koyomaru::test {
namespace {

using Kinds = std::vector<std::string>;

class TrayIconTest : public TrayFixture {};

// A new ID is one more than that of the last registry entry, and 1 when the registry is empty.
// With 1 and 2 live, deleting 2 leaves 1 last, so 2 is given out again.
TEST_F(TrayIconTest, IdsFollowTheLastEntryAndRestartAtOne) {
  auto* first = new TTrayIcon(form.get());
  auto* second = new TTrayIcon(form.get());
  EXPECT_EQ(first->IconId(), 1);
  EXPECT_EQ(second->IconId(), 2);
  ASSERT_EQ(Registry().Count(), 2u);
  EXPECT_EQ(Registry().Entries()[0].first, "1");
  EXPECT_EQ(Registry().Entries()[1].first, "2");

  delete second;
  second = new TTrayIcon(form.get());
  EXPECT_EQ(second->IconId(), 2);

  // A freed ID below the highest live one is not reused.
  delete first;
  // The registry now holds only "2", so the next ID is 3 although 1 is free.
  auto* third = new TTrayIcon(form.get());
  EXPECT_EQ(third->IconId(), 3);
  EXPECT_EQ(Registry().Entries()[0].first, "2");
  EXPECT_EQ(Registry().Find("3"), third);
  EXPECT_EQ(Registry().Find("1"), nullptr);

  delete second;
  delete third;
  EXPECT_EQ(Registry().Count(), 0u);
  auto* again = new TTrayIcon(form.get());
  EXPECT_EQ(again->IconId(), 1);
}

// The registry holds at most 100 icons. The constructor that would exceed this throws, and must
// leave neither a registry entry nor a component in the form behind.
TEST_F(TrayIconTest, TheHundredAndFirstInstanceIsRefused) {
  for (int i = 0; i < 100; ++i) new TTrayIcon(form.get());
  ASSERT_EQ(Registry().Count(), 100u);
  // Taken after the hundred are built, so that a leftover of the failed constructor would show as
  // a difference.
  const std::size_t owned = form->Components().size();
  try {
    new TTrayIcon(form.get());
    FAIL() << "construction succeeded";
  } catch (const EOutOfMemory& error) {
    EXPECT_STREQ(error.what(), "タスクトレイにアイコンを登録できません。");
    EXPECT_STREQ(error.ClassName(), "EOutOfMemory");
  }
  EXPECT_EQ(Registry().Count(), 100u);
  EXPECT_EQ(Registry().Entries().back().first, "100");
  EXPECT_EQ(form->Components().size(), owned);  // the half-built one left its owner
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(TrayIconTest, ConstructionSetsDefaultsAndTheRecordButCallsNoShell) {
  auto* icon = new TTrayIcon(form.get());
  EXPECT_EQ(icon->AnimateIcons(), nullptr);
  EXPECT_EQ(icon->AnimateRate(), 500);
  EXPECT_TRUE(icon->AutoPopup());
  EXPECT_TRUE(icon->Enabled());
  EXPECT_TRUE(icon->Icon()->Empty());
  EXPECT_EQ(icon->LBPopupMenu(), nullptr);
  EXPECT_EQ(icon->RBPopupMenu(), nullptr);
  EXPECT_EQ(icon->TipHelp(), "TipHelp");
  EXPECT_FALSE(icon->Visible());
  EXPECT_FALSE(icon->Registered());
  EXPECT_FALSE(icon->PendingClick());

  const NotifyIconRecord* record = icon->ShellRecord();
  ASSERT_NE(record, nullptr);
  EXPECT_EQ(record->uID, 1u);
  // The number lies in the range for private window messages, which starts at WM_USER, 1024.
  EXPECT_EQ(record->uCallbackMessage, 1224u);
  EXPECT_TRUE(shell.calls.empty());

  // The first instance made the shared window, owned by its owner.
  ASSERT_NE(TCallbackWindow::Shared(), nullptr);
  EXPECT_EQ(TCallbackWindow::Shared()->Owner(), form.get());
  // A second icon finds the shared window already there, so the factory's count stays at 1.
  new TTrayIcon(form.get());
  EXPECT_EQ(windows.created, 1);
}

TEST_F(TrayIconTest, LoadCompletionAddsTheStoredIconWithTheDefaultTip) {
  auto* icon = new TTrayIcon(form.get());
  // Loading is started on the form and reaches the icon it owns; LoadedIcon brackets the icon
  // itself instead.
  form->BeginLoading();
  icon->Icon()->SetImage(Image(0x51));
  icon->SetVisible(true);
  EXPECT_TRUE(shell.calls.empty());  // the add waits for load completion
  form->EndLoading();

  ASSERT_EQ(shell.Kinds(), Kinds{"add"});
  const NotifyIconRecord& record = shell.calls[0].record;
  EXPECT_EQ(record.hWnd, TCallbackWindow::Shared()->Handle());
  EXPECT_EQ(record.hIcon, 0x51u);
  EXPECT_EQ(shell.calls[0].Tip(), "TipHelp");
  // 7 is NIF_MESSAGE (1), NIF_ICON (2) and NIF_TIP (4) together.
  EXPECT_EQ(record.uFlags, 7u);
  EXPECT_EQ(record.uID, 1u);
  EXPECT_TRUE(icon->Registered());
  EXPECT_TRUE(icon->Visible());
}

TEST_F(TrayIconTest, LoadCompletionOfAHiddenIconCallsNothing) {
  TTrayIcon* icon = LoadedIcon(0x51, false);
  EXPECT_TRUE(shell.calls.empty());
  EXPECT_FALSE(icon->Registered());
}

// The tip is cut to 62 bytes before it is stored, and a modify goes out only when the stored text
// changes.
TEST_F(TrayIconTest, TipHelpKeepsSixtyTwoBytesAndModifiesOnlyOnChange) {
  TTrayIcon* icon = LoadedIcon();
  shell.calls.clear();

  const std::string seventy(70, 'x');
  icon->SetTipHelp(seventy);
  EXPECT_EQ(icon->TipHelp(), std::string(62, 'x'));
  ASSERT_EQ(shell.Kinds(), Kinds{"modify"});
  EXPECT_EQ(shell.calls[0].Tip(), std::string(62, 'x'));
  EXPECT_EQ(shell.calls[0].record.szTip[62], '\0');
  EXPECT_EQ(shell.calls[0].record.uFlags, 7u);

  // The cut text is what counts: 70 bytes are written again, but the 62 that remain equal the held
  // tip, so no second modify is sent.
  icon->SetTipHelp(seventy);
  EXPECT_EQ(shell.calls.size(), 1u);

  // Bytes count, not characters: a double-byte character across the cut loses its second byte.
  const std::string kanji = "日";  // two bytes at run time
  ASSERT_EQ(kanji.size(), 2u);
  // 61 + 2 makes 63 bytes, one too many, so only the first byte of the character stays.
  icon->SetTipHelp(std::string(61, 'a') + kanji);
  EXPECT_EQ(icon->TipHelp(), std::string(61, 'a') + kanji.substr(0, 1));

  // An empty tip sends the flags without the tip bit.
  icon->SetTipHelp("");
  EXPECT_EQ(shell.calls.back().kind, "modify");
  // Without NIF_TIP (4) the flags fall from 7 to 3.
  EXPECT_EQ(shell.calls.back().record.uFlags, 3u);
  EXPECT_EQ(shell.calls.back().Tip(), "");
}

TEST_F(TrayIconTest, TipHelpOfAnUnregisteredIconIsOnlyHeld) {
  auto* icon = new TTrayIcon(form.get());
  icon->SetTipHelp("暦丸");
  EXPECT_EQ(icon->TipHelp(), "暦丸");
  EXPECT_TRUE(shell.calls.empty());

  // The tip set earlier travels with the first add, so no separate modify follows.
  icon->Icon()->SetImage(Image(7));
  icon->SetVisible(true);
  ASSERT_EQ(shell.Kinds(), Kinds{"add"});
  EXPECT_EQ(shell.calls[0].Tip(), "暦丸");
}

TEST_F(TrayIconTest, AnimateRateHasAFloorOfOneHundred) {
  auto* icon = new TTrayIcon(form.get());
  const struct {
    int written;
    // Values below 100 are raised to 100, and 99, 100 and 101 pin the boundary. The repeated 101
    // writes a value that is already held.
    int held;
  } cases[] = {{50, 100}, {250, 250}, {-5, 100}, {100, 100}, {99, 100}, {101, 101}, {101, 101}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.written);
    icon->SetAnimateRate(c.written);
    EXPECT_EQ(icon->AnimateRate(), c.held);
  }
}

TEST_F(TrayIconTest, VisibleNeedsAnImageAndDeletesOnlyWhatIsRegistered) {
  auto* icon = new TTrayIcon(form.get());
  // Without an image the request is dropped without an exception, and it is not remembered either:
  // Visible stays false.
  icon->SetVisible(true);  // no image
  EXPECT_FALSE(icon->Visible());
  EXPECT_TRUE(shell.calls.empty());

  icon->SetVisible(false);
  EXPECT_TRUE(shell.calls.empty());

  icon->Icon()->SetImage(Image(9));
  EXPECT_TRUE(shell.calls.empty());  // not registered: the new image needs no modify
  // Each state is set twice, and the repeat must send nothing: four writes give one add and one
  // delete.
  icon->SetVisible(true);
  icon->SetVisible(true);
  icon->SetVisible(false);
  icon->SetVisible(false);
  EXPECT_EQ(shell.Kinds(), (Kinds{"add", "delete"}));
  EXPECT_FALSE(icon->Registered());
}

TEST_F(TrayIconTest, IconNoneWhileRegisteredTakesTheIconOffTheTray) {
  TTrayIcon* icon = LoadedIcon();
  shell.calls.clear();
  icon->SetIcon(nullptr);
  // The cleared image is sent first, as a modify with a null icon handle, and only then is the
  // entry deleted. Visible goes false along with the registration.
  EXPECT_EQ(shell.Kinds(), (Kinds{"modify", "delete"}));
  EXPECT_EQ(shell.calls[0].record.hIcon, 0u);
  EXPECT_FALSE(icon->Visible());
  EXPECT_FALSE(icon->Registered());
  EXPECT_TRUE(icon->Icon()->Empty());
}

TEST_F(TrayIconTest, ANewImageWhileRegisteredSendsOneModify) {
  TTrayIcon* icon = LoadedIcon(0x51);
  shell.calls.clear();

  // A local icon serves as the source. Its image is held by shared pointer, so the tray icon can
  // keep it after this object is gone.
  TIcon other;
  other.SetImage(Image(0x77));
  icon->SetIcon(&other);
  ASSERT_EQ(shell.Kinds(), Kinds{"modify"});
  EXPECT_EQ(shell.calls[0].record.hIcon, 0x77u);
  EXPECT_EQ(icon->Icon()->Image(), other.Image());  // shared, not copied

  icon->SetIcon(icon->Icon());  // its own icon: nothing
  EXPECT_EQ(shell.calls.size(), 1u);
}

// A balloon rides on the icon's entry: with none in the notification area there is nothing to
// show it from, and the icon's own record is left as it was.
TEST_F(TrayIconTest, ABalloonComesOnlyFromARegisteredIconAndChangesNothingOfIt) {
  TTrayIcon* icon = LoadedIcon();
  shell.calls.clear();
  EXPECT_TRUE(icon->ShowBalloon("title", "text"));
  ASSERT_EQ(shell.balloons.size(), 1u);
  EXPECT_EQ(shell.balloons[0].id, static_cast<std::uint32_t>(icon->IconId()));
  EXPECT_EQ(shell.balloons[0].text, "text");
  // The fake keeps balloons in a list of their own, so an empty call list shows that no add,
  // modify or delete went with this one.
  EXPECT_TRUE(shell.calls.empty());

  // Hiding removes the registration. The balloon is then refused before it reaches the shell, so
  // the count stays at 1.
  icon->SetVisible(false);
  EXPECT_FALSE(icon->ShowBalloon("title", "text"));
  EXPECT_EQ(shell.balloons.size(), 1u);
}

TEST_F(TrayIconTest, DisablingClearsThePendingClickAndKeepsTheIcon) {
  TTrayIcon* icon = LoadedIcon();
  shell.calls.clear();
  // The 1 is the icon ID by which the window finds its target; this icon is the first, so it has
  // ID 1.
  TCallbackWindow::Shared()->HandleMouse(
      1, TrayMouse::kLeftDoubleClick);  // sets the pending-click flag
  ASSERT_TRUE(icon->PendingClick());

  // Disabling is not hiding: the icon stays registered, and no shell call is made.
  icon->SetEnabled(false);
  EXPECT_FALSE(icon->PendingClick());
  EXPECT_FALSE(icon->Enabled());
  EXPECT_TRUE(icon->Registered());
  EXPECT_TRUE(shell.calls.empty());
}

TEST_F(TrayIconTest, RemovedMenusAndImageListsAreForgotten) {
  RecordingPresenter presenter;
  auto* icon = new TTrayIcon(form.get());
  auto* menu = new TPopupMenu(form.get(), &presenter);
  auto* other = new TPopupMenu(form.get(), &presenter);
  auto* images = new TImageList(form.get());
  // One menu fills both slots, so its removal has to clear both.
  icon->SetLBPopupMenu(menu);
  icon->SetRBPopupMenu(menu);
  icon->SetAnimateIcons(images);

  // Removing a menu the icon does not use must leave its slots alone.
  delete other;
  EXPECT_EQ(icon->LBPopupMenu(), menu);

  delete menu;
  EXPECT_EQ(icon->LBPopupMenu(), nullptr);
  EXPECT_EQ(icon->RBPopupMenu(), nullptr);

  delete images;
  EXPECT_EQ(icon->AnimateIcons(), nullptr);
}

TEST_F(TrayIconTest, MenusOfAnotherOwnerAreWatchedToo) {
  RecordingPresenter presenter;
  // This form dies at the end of the test body, before TearDown destroys the icon, so the icon
  // must not depend on a shared owner to learn that a menu is gone.
  TForm menus(nullptr);
  auto* icon = new TTrayIcon(form.get());
  auto* menu = new TPopupMenu(&menus, &presenter);
  icon->SetRBPopupMenu(menu);
  delete menu;
  EXPECT_EQ(icon->RBPopupMenu(), nullptr);
}

// The setters store the new value before they call the shell. A refused modify therefore throws
// with the value already changed, and the icon remains registered.
TEST_F(TrayIconTest, ARefusedModifyKeepsTheNewValueAndTheRegistration) {
  TTrayIcon* icon = LoadedIcon();
  shell.modifyResult = false;
  EXPECT_THROW(icon->SetTipHelp("new"), EOutOfMemory);
  EXPECT_EQ(icon->TipHelp(), "new");
  EXPECT_TRUE(icon->Registered());

  TIcon other;
  other.SetImage(Image(0x99));
  EXPECT_THROW(icon->SetIcon(&other), EOutOfMemory);
  EXPECT_EQ(icon->Icon()->Handle(), 0x99u);
}

// A refused delete is not an error for the caller, unlike a refused modify: the icon counts as
// unregistered either way.
TEST_F(TrayIconTest, ARefusedDeleteStillUnregisters) {
  TTrayIcon* icon = LoadedIcon();
  shell.deleteResult = false;
  EXPECT_NO_THROW(icon->SetVisible(false));
  EXPECT_FALSE(icon->Registered());
  // The destructor finds the icon unregistered and sends no second delete.
  delete icon;
  EXPECT_EQ(shell.Kinds(), (Kinds{"add", "delete"}));
}

TEST_F(TrayIconTest, DestructionDeletesARegisteredIconOnly) {
  TTrayIcon* shown = LoadedIcon(0x51);
  // The hidden icon gets ID 2, so the delete recorded below must carry ID 1.
  TTrayIcon* hidden = LoadedIcon(0x52, false);
  shell.calls.clear();

  delete hidden;
  EXPECT_TRUE(shell.calls.empty());
  delete shown;
  ASSERT_EQ(shell.Kinds(), Kinds{"delete"});
  EXPECT_EQ(shell.calls[0].record.uID, 1u);
  // The form owns the shared window, so it is still there after the last icon has gone.
  EXPECT_EQ(shell.calls[0].record.hWnd, TCallbackWindow::Shared()->Handle());
  EXPECT_EQ(Registry().Count(), 0u);
}

TEST_F(TrayIconTest, DestroyingTheOwnerRemovesItsIcon) {
  LoadedIcon();
  shell.calls.clear();
  // TearDown resets the form again, which does nothing on an empty pointer.
  form.reset();
  EXPECT_EQ(shell.Kinds(), Kinds{"delete"});
}

TEST_F(TrayIconTest, InDesignModeNothingReachesTheShell) {
  // Design mode has to be set before the icon is built, because the constructor then makes neither
  // the shell record nor the shared window.
  form->SetDesigning(true);
  auto* icon = new TTrayIcon(form.get());
  EXPECT_TRUE(icon->Designing());
  EXPECT_EQ(icon->ShellRecord(), nullptr);
  EXPECT_EQ(TCallbackWindow::Shared(), nullptr);

  icon->Icon()->SetImage(Image(5));
  icon->SetVisible(true);
  // The property still holds what was written, so that it can be edited, though no entry exists in
  // the notification area.
  EXPECT_TRUE(icon->Visible());
  icon->SetTipHelp("design");
  form->BeginLoading();
  form->EndLoading();
  icon->SetVisible(false);
  delete icon;
  EXPECT_TRUE(shell.calls.empty());
}

}  // namespace
}  // namespace koyomaru::test
