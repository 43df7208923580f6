// The Win32 bindings of the application layer, run under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "platform/application_win.h"
#include "platform/clipboard_win.h"
#include "platform/menu_presenter_win.h"
#include "platform/message_loop_win.h"
#include "platform/timer_win.h"
#include "platform/window_win.h"

namespace koyomaru {
namespace {

// Gives CF_TEXT as bytes. The text is copied before the unlock and the close, because the memory
// belongs to the clipboard. "<not open>" keeps a clipboard that could not be opened apart from an
// empty text.
std::string ClipboardText() {
  std::string text;
  if (!OpenClipboard(nullptr)) return "<not open>";
  if (HANDLE data = GetClipboardData(CF_TEXT)) {
    const auto* bytes = static_cast<const char*>(GlobalLock(data));
    text = bytes;
    GlobalUnlock(data);
  }
  CloseClipboard();
  return text;
}

// The formats on the clipboard in the order they were put (Wine's own come after them), and
// CF_UNICODETEXT.
std::pair<std::vector<UINT>, std::wstring> ClipboardFormats() {
  std::pair<std::vector<UINT>, std::wstring> found;
  if (!OpenClipboard(nullptr)) return found;
  // Each call takes the format before it and 0 starts the walk; 0 also comes back at the end. The
  // clipboard has to stay open throughout.
  for (UINT format = EnumClipboardFormats(0); format != 0; format = EnumClipboardFormats(format)) {
    found.first.push_back(format);
  }
  if (HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
    found.second = static_cast<const wchar_t*>(GlobalLock(data));
    GlobalUnlock(data);
  }
  CloseClipboard();
  return found;
}

// Records what reaches the error box.
struct ErrorLog {
  std::vector<std::string> errors;
  // The reporter keeps a pointer to this log, so the log must outlive whatever holds the reporter.
  // The tests declare it first, so that it is destroyed last.
  ErrorReporter Reporter() {
    return [this](const std::exception& error) { errors.push_back(error.what()); };
  }
};

TEST(Win32Clipboard, PutsTheBytesAsTextAndLeavesAHeldClipboardAlone) {
  Win32Application application;
  Win32Clipboard clipboard(application.Handle());
  EXPECT_TRUE(clipboard.SetText("暦 2026/12/15 & -"));
  EXPECT_EQ(ClipboardText(), "暦 2026/12/15 & -");
  const auto [formats, unicode] = ClipboardFormats();
  // Guards the begin() + 3 below: ClipboardFormats() gives an empty list when the clipboard cannot
  // be opened.
  ASSERT_GE(formats.size(), 3u);
  EXPECT_EQ(std::vector<UINT>(formats.begin(), formats.begin() + 3),
            (std::vector<UINT>{CF_UNICODETEXT, CF_LOCALE, CF_TEXT}));
  // U+66A6 is 暦, so this fails if the bytes were widened one by one instead of being converted as
  // one character.
  EXPECT_EQ(unicode, L"\u66A6 2026/12/15 & -");
  clipboard.SetText("");
  EXPECT_EQ(ClipboardText(), "");

  clipboard.SetText("kept");
  // Another window holds the clipboard open: the copy fails after its tries, raising nothing.
  HiddenWindow holder(L"holder", nullptr, {}, {});
  // Windows refuses a second OpenClipboard while another window has the clipboard open, even from
  // the same thread, so one process is enough to play both programs.
  ASSERT_TRUE(OpenClipboard(holder.Handle()));
  // Starts as true so that the check below passes only if SetText really returned false.
  bool copied = true;
  EXPECT_NO_THROW(copied = clipboard.SetText("lost"));
  EXPECT_FALSE(copied);
  CloseClipboard();
  EXPECT_EQ(ClipboardText(), "kept");
}

TEST(HiddenWindow, WhatTheHandlerThrowsGoesToTheReporterAndNoFurther) {
  ErrorLog log;
  HiddenWindow window(
      L"", HWND_MESSAGE,
      [](UINT message, WPARAM wParam, LPARAM, LRESULT& result) {
        // wParam picks the outcome: 0 answers 42, 1 throws an exception with a text of its own,
        // and 2 throws an int, which has no what(), so the reporter gets a fixed text in its
        // place.
        if (message != WM_APP) return false;
        if (wParam == 1) throw EOutOfMemory("メモリが不足しています");
        if (wParam == 2) throw 7;
        result = 42;
        return true;
      },
      log.Reporter());
  // SendMessage to a window of the same thread calls its procedure directly, so no message loop is
  // needed and each answer is back before the next line.
  EXPECT_EQ(SendMessageA(window.Handle(), WM_APP, 0, 0), 42);
  EXPECT_EQ(SendMessageA(window.Handle(), WM_APP, 1, 0), 0);
  EXPECT_EQ(SendMessageA(window.Handle(), WM_APP, 2, 0), 0);
  EXPECT_EQ(log.errors, (std::vector<std::string>{"メモリが不足しています", "不明な例外"}));
}

TEST(MessageLoop, AQuitRequestEndsTheRunningLoopAndEveryLoopAfterIt) {
  MessageLoop loop;
  std::vector<WPARAM> handled;
  HiddenWindow window(L"", HWND_MESSAGE,
                      [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
                        if (message != WM_APP) return false;
                        handled.push_back(wParam);
                        return true;
                      },
                      {});
  PostMessageA(window.Handle(), WM_APP, 1, 0);
  PostQuitMessage(0);
  // The condition never holds, so only the quit request can end this run.
  loop.RunUntil([] { return false; });
  EXPECT_TRUE(loop.Terminated());
  EXPECT_EQ(handled, std::vector<WPARAM>{1});  // what was posted before the request is handled

  // The main loop after a nested one that took the request returns at once.
  PostMessageA(window.Handle(), WM_APP, 2, 0);
  loop.RunUntil([] { return false; });
  EXPECT_EQ(handled, std::vector<WPARAM>{1});
  // The message with wParam 2 is still queued. It is taken out here so that it does not linger in
  // the thread's queue.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

TEST(MessageLoop, ProcessingWaitingMessagesTakesAQuitRequestForTheLoops) {
  MessageLoop loop;
  PostQuitMessage(3);
  // Reading WM_QUIT removes it from the queue. Unless the loop remembers it as Terminated(), the
  // RunUntil below would wait for a message that never comes.
  loop.ProcessPending();
  EXPECT_TRUE(loop.Terminated());
  loop.RunUntil([] { return false; });  // returns at once
}

TEST(MessageLoop, TheFilterSeesEachMessageFirstAndKeepsWhatItHandles) {
  MessageLoop loop;
  std::vector<WPARAM> dispatched;
  HiddenWindow window(L"", HWND_MESSAGE,
                      [&](UINT message, WPARAM wParam, LPARAM, LRESULT&) {
                        if (message != WM_APP) return false;
                        dispatched.push_back(wParam);
                        return true;
                      },
                      {});
  std::vector<WPARAM> filtered;
  for (WPARAM n = 1; n <= 4; ++n) PostMessageA(window.Handle(), WM_APP, n, 0);
  // Counts both lists, because a message goes to one or the other: of 1 to 4, the filter keeps 2
  // and 4, and 1 and 3 go on to the window.
  loop.RunUntil([&] { return dispatched.size() + filtered.size() == 4; },
                [&](MSG& message) {
                  if (message.message != WM_APP || message.wParam % 2 != 0) return false;
                  filtered.push_back(message.wParam);
                  return true;
                });
  EXPECT_EQ(dispatched, (std::vector<WPARAM>{1, 3}));
  EXPECT_EQ(filtered, (std::vector<WPARAM>{2, 4}));
  EXPECT_FALSE(loop.Terminated());
}

TEST(Win32TimerService, TicksThroughTheMessageLoopUntilStopped) {
  Win32Application application;
  Win32TimerService timers(ErrorBoxOf(application));
  int ticks = 0;
  auto handle = timers.Start(20, [&] {
    ++ticks;
    // Ends application.Run() from inside a tick, so the count stops at exactly 3.
    if (ticks == 3) application.Terminate();
  });
  ASSERT_NE(handle, nullptr);
  application.Run();
  EXPECT_EQ(ticks, 3);
  handle.reset();
}

TEST(Win32TimerService, AFailingTickShowsOneErrorBoxUntilItHasClosed) {
  Win32Application application;
  int runs = 0;
  int boxes = 0;
  int ticksWhileOpen = 0;
  Win32TimerService timers([&](const std::exception&) {
    ++boxes;
    // Stands in for the error box: a message loop of its own that dispatches the timer's
    // ticks until several have come.
    const DWORD start = GetTickCount();
    int seen = 0;
    MSG message;
    // The deadline of ten seconds lets the test fail instead of hanging if no ticks come. The
    // unsigned subtraction stays right when GetTickCount wraps round to 0.
    while (seen < 3 && GetTickCount() - start < 10000) {
      // Sleeps until a message arrives, but for 50 ms at most, so the deadline is looked at again
      // even when nothing comes.
      MsgWaitForMultipleObjects(0, nullptr, FALSE, 50, QS_ALLINPUT);
      while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_TIMER) ++seen;
        DispatchMessageA(&message);
      }
    }
    ticksWhileOpen += seen;
    // Only the second box ends the program, which shows that ticks run again once the first has
    // closed. Each box waits for at least 3 timer messages, hence the 6 expected below.
    if (boxes == 2) application.Terminate();
  });
  auto handle = timers.Start(20, [&] {
    ++runs;
    throw Exception("刻みの失敗");
  });
  application.Run();
  EXPECT_GE(ticksWhileOpen, 6);
  EXPECT_EQ(boxes, 2);
  EXPECT_EQ(runs, 2);  // once per box: the ticks while a box was open ran nothing
}

TEST(Win32MenuPresenter, APostedChoiceRunsFromTheLoopOnceTheHandlerHasReturned) {
  ErrorLog log;
  Win32MenuPresenter menus(log.Reporter());
  MessageLoop loop;
  bool inHandler = false;
  std::vector<std::string> events;
  // Stands in for the tray's callback window, whose handler pops the menu up.
  HiddenWindow tray(
      L"", HWND_MESSAGE,
      [&](UINT message, WPARAM, LPARAM, LRESULT&) {
        if (message != WM_APP) return false;
        inHandler = true;
        // The flag is read when the action runs, not when it is posted. An action run at once
        // would find it true and record "inside the handler".
        menus.Post([&] { events.push_back(inHandler ? "inside the handler" : "from the loop"); });
        // This error must come out at the presenter's own reporter; the tray window was given an
        // empty one.
        menus.Post([] { throw Exception("選択の失敗"); });
        events.push_back("handled");
        inHandler = false;
        return true;
      },
      {});
  // Returns once the handler is through, with both posted actions still waiting, so only "handled"
  // is recorded at this point.
  SendMessageA(tray.Handle(), WM_APP, 0, 0);
  EXPECT_EQ(events, std::vector<std::string>{"handled"});
  loop.RunUntil([&] { return events.size() == 2 && log.errors.size() == 1; });
  EXPECT_EQ(events, (std::vector<std::string>{"handled", "from the loop"}));
  EXPECT_EQ(log.errors, std::vector<std::string>{"選択の失敗"});
}

}  // namespace
}  // namespace koyomaru
