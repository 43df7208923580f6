#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "platform/message_loop_win.h"
#include "tests/trayicon/tray_fakes.h"
#include "trayicon/callback_window_win.h"
#include "trayicon/click_waiter_win.h"
#include "trayicon/shell_notify_win.h"
#include "trayicon/tray_system_win.h"

namespace koyomaru::test {
namespace {

// The Win32 windows and worker threads with a recording shell in place of the notification area.
class TrayBindingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    previous_ = BindTrayPlatform(&platform);
    form = std::make_unique<TForm>(nullptr);
  }
  void TearDown() override {
    form.reset();
    BindTrayPlatform(previous_);
  }

  // Pumps messages until the predicate holds or five seconds pass.
  template <typename Predicate>
  bool PumpUntil(Predicate done) {
    const DWORD start = GetTickCount();
    while (!done()) {
      if (GetTickCount() - start > 5000) return false;
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
      loop.ProcessPending();
    }
    return true;
  }

  std::vector<std::string> errors;
  ErrorReporter reporter = [this](const std::exception& error) { errors.push_back(error.what()); };
  MessageLoop loop;
  RecordingShell shell;
  CallbackWindowFactoryWin windows{reporter};
  TraySystemWin system{loop};
  ClickWaiterWin waiter{reporter};
  TrayPlatform platform{.shell = shell, .windows = windows, .system = system, .waiter = waiter};
  std::unique_ptr<TForm> form;

 private:
  TrayPlatform* previous_ = nullptr;
};

TEST_F(TrayBindingTest, TheCallbackWindowRoutesTrayMessagesAndReportsWhatHandlersThrow) {
  auto* icon = new TTrayIcon(form.get());
  std::vector<std::string> events;
  icon->onDblClick = [&events](Component*) { events.push_back("dbl"); };
  icon->onMouseDown = [](Component*, TMouseButton, TShiftState, int, int) {
    throw std::runtime_error("from a handler");
  };
  HWND window = reinterpret_cast<HWND>(TCallbackWindow::Shared()->Handle());
  ASSERT_TRUE(IsWindow(window));
  EXPECT_EQ(GetParent(window), nullptr);  // top-level, so that broadcasts reach it
  EXPECT_FALSE(IsWindowVisible(window));

  SendMessageA(window, kTrayCallbackMessage, 1, WM_LBUTTONDBLCLK);
  EXPECT_EQ(events, std::vector<std::string>{"dbl"});
  SendMessageA(window, kTrayCallbackMessage, 1, WM_LBUTTONDOWN);
  EXPECT_EQ(errors, std::vector<std::string>{"from a handler"});

  form.reset();
  EXPECT_FALSE(IsWindow(window));
}

TEST_F(TrayBindingTest, TheShellIsGivenTheRecordTheIconMadeWithItsTipInUtf16) {
  auto* icon = new TTrayIcon(form.get());
  icon->Icon()->SetImage(std::make_shared<BorrowedIconImage>(0x51));
  icon->SetTipHelp("暦丸");
  icon->SetVisible(true);
  ASSERT_EQ(shell.calls.size(), 1u);
  const NOTIFYICONDATAW data = NativeNotifyIconData(shell.calls[0].record);
  // The current form as the running build lays it out: 956 bytes with 32-bit handles, 976
  // with 64-bit ones.
  EXPECT_EQ(data.cbSize, sizeof(void*) == 4 ? 956u : 976u);
  EXPECT_EQ(data.hWnd, reinterpret_cast<HWND>(TCallbackWindow::Shared()->Handle()));
  EXPECT_EQ(data.uID, 1u);
  // Version 4 shows the standard tip only with NIF_SHOWTIP.
  EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_MESSAGE | NIF_ICON | NIF_TIP | NIF_SHOWTIP));
  EXPECT_EQ(data.uCallbackMessage, kTrayCallbackMessage);
  EXPECT_EQ(data.hIcon, reinterpret_cast<HICON>(0x51));
  EXPECT_STREQ(data.szTip, L"暦丸");

  // Without a tip there is nothing to show, and the shell keeps the tip it had.
  icon->SetTipHelp("");
  EXPECT_EQ(NativeNotifyIconData(shell.calls.back().record).uFlags,
            static_cast<UINT>(NIF_MESSAGE | NIF_ICON));
}

// A failed copy makes one sound, the caller's MessageBeep: the balloon is silent. Its modify
// carries NIF_SHOWTIP while the icon has a tip, or version 4 would drop the hover tip.
TEST(TrayBalloonRecord, IsASilentWarningInUtf16ThatKeepsTheTip) {
  const NotifyIconRecord withTip{.hWnd = 0x1234,
                                 .uID = 3,
                                 .uFlags = kNifMessage | kNifIcon | kNifTip,
                                 .uCallbackMessage = kTrayCallbackMessage,
                                 .hIcon = 0x51,
                                 .szTip = {'t', 'i', 'p'}};
  const NOTIFYICONDATAW data = NativeBalloonData(withTip, "暦丸くん", "クリップボードが使用中です");
  EXPECT_EQ(data.cbSize, sizeof(NOTIFYICONDATAW));
  EXPECT_EQ(data.hWnd, reinterpret_cast<HWND>(0x1234));
  EXPECT_EQ(data.uID, 3u);
  EXPECT_EQ(data.uFlags, static_cast<UINT>(NIF_INFO | NIF_SHOWTIP));
  EXPECT_EQ(data.dwInfoFlags, static_cast<DWORD>(NIIF_WARNING | NIIF_NOSOUND));
  EXPECT_STREQ(data.szInfoTitle, L"暦丸くん");
  EXPECT_STREQ(data.szInfo, L"クリップボードが使用中です");
  // Only the balloon is changed: no icon, tip or callback goes with it.
  EXPECT_EQ(data.hIcon, nullptr);
  EXPECT_STREQ(data.szTip, L"");

  NotifyIconRecord withoutTip = withTip;
  withoutTip.uFlags = kNifMessage | kNifIcon;
  EXPECT_EQ(NativeBalloonData(withoutTip, "t", "x").uFlags, static_cast<UINT>(NIF_INFO));
}

TEST_F(TrayBindingTest, TaskbarCreatedAddsTheShownIconsAgain) {
  auto* icon = new TTrayIcon(form.get());
  icon->Icon()->SetImage(std::make_shared<BorrowedIconImage>(0x51));
  icon->SetVisible(true);
  ASSERT_EQ(shell.calls.size(), 1u);

  SendMessageTimeoutA(HWND_BROADCAST, RegisterWindowMessageA("TaskbarCreated"), 0, 0,
                      SMTO_ABORTIFHUNG, 5000, nullptr);
  ASSERT_EQ(shell.Kinds(), (std::vector<std::string>{"add", "add"}));
  EXPECT_EQ(shell.calls[1].record.hWnd, TCallbackWindow::Shared()->Handle());
  EXPECT_TRUE(errors.empty());
}

TEST_F(TrayBindingTest, AWaitRunsItsCompletionOnTheUiThreadAfterItsTime) {
  const DWORD uiThread = GetCurrentThreadId();
  DWORD ranOn = 0;
  const DWORD start = GetTickCount();
  DWORD elapsed = 0;
  waiter.StartWait(200, [&] {
    ranOn = GetCurrentThreadId();
    elapsed = GetTickCount() - start;
  });
  EXPECT_EQ(ranOn, 0u);  // nothing runs until the UI thread handles its messages
  ASSERT_TRUE(PumpUntil([&] { return ranOn != 0; }));
  EXPECT_EQ(ranOn, uiThread);
  EXPECT_GE(elapsed, 190u);  // the tick count is coarse
}

TEST_F(TrayBindingTest, ASingleClickRaisesClickAfterTheDoubleClickTime) {
  auto* icon = new TTrayIcon(form.get());
  int clicks = 0;
  icon->onClick = [&clicks](Component*) { ++clicks; };
  HWND window = reinterpret_cast<HWND>(TCallbackWindow::Shared()->Handle());
  const DWORD start = GetTickCount();
  SendMessageA(window, kTrayCallbackMessage, 1, WM_LBUTTONUP);
  ASSERT_TRUE(PumpUntil([&] { return clicks == 1; }));
  EXPECT_GE(GetTickCount() - start, GetDoubleClickTime() + 50 - 20);
  EXPECT_FALSE(icon->PendingClick());
}

TEST_F(TrayBindingTest, AClickHandlerThatThrowsIsReportedOnTheUiThread) {
  auto* icon = new TTrayIcon(form.get());
  icon->onClick = [](Component*) { throw std::runtime_error("from a click"); };
  SendMessageA(reinterpret_cast<HWND>(TCallbackWindow::Shared()->Handle()), kTrayCallbackMessage, 1,
               WM_LBUTTONUP);
  ASSERT_TRUE(PumpUntil([&] { return !errors.empty(); }));
  EXPECT_EQ(errors, std::vector<std::string>{"from a click"});
}

}  // namespace
}  // namespace koyomaru::test
