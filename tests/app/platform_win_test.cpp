// The Win32 bindings of the application layer, run under Wine.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "platform/application_win.h"
#include "platform/clipboard_win.h"
#include "platform/form_view_win.h"
#include "platform/menu_presenter_win.h"
#include "platform/timer_win.h"

namespace koyomaru {
namespace {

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

TEST(Win32Clipboard, PutsTheBytesAsTextAndLeavesAHeldClipboardAlone) {
  Win32Application application;
  Win32Clipboard clipboard(application.Handle());
  clipboard.SetText("暦 2026/12/15 & -");
  EXPECT_EQ(ClipboardText(), "暦 2026/12/15 & -");
  const auto [formats, unicode] = ClipboardFormats();
  ASSERT_GE(formats.size(), 3u);
  EXPECT_EQ(std::vector<UINT>(formats.begin(), formats.begin() + 3),
            (std::vector<UINT>{CF_UNICODETEXT, CF_LOCALE, CF_TEXT}));
  EXPECT_EQ(unicode, L"\u66A6 2026/12/15 & -");
  clipboard.SetText("");
  EXPECT_EQ(ClipboardText(), "");

  clipboard.SetText("kept");
  // Another window holds the clipboard open: the copy does nothing and raises nothing.
  HiddenWindow holder("holder", nullptr, {});
  ASSERT_TRUE(OpenClipboard(holder.Handle()));
  EXPECT_NO_THROW(clipboard.SetText("lost"));
  CloseClipboard();
  EXPECT_EQ(ClipboardText(), "kept");
}

TEST(Win32TimerService, TicksThroughTheMessageLoopUntilStopped) {
  Win32Application application;
  Win32TimerService timers;
  int ticks = 0;
  auto handle = timers.Start(20, [&] {
    ++ticks;
    if (ticks == 3) application.Terminate();
  });
  ASSERT_NE(handle, nullptr);
  application.Run();
  EXPECT_EQ(ticks, 3);
  handle.reset();
}

TEST(Win32FormView, AReleaseWhileShowingEndsTheModalRunFirst) {
  Win32Application application;
  auto* form = new TForm(nullptr);
  auto* view = new Win32FormView(application, *form);
  form->SetView(std::unique_ptr<FormView>(view));
  bool released = false;
  // A timer posts the release while the modal loop runs; the run must end as a cancel.
  Win32TimerService timers;
  auto once = timers.Start(10, [&] {
    if (!released) {
      released = true;
      form->Release();
    }
  });
  const int result = form->ShowModal();
  EXPECT_EQ(result, kModalResultCancel);
  EXPECT_TRUE(released);
  once.reset();
  // The re-posted release frees the form once the run has returned.
  MSG message;
  while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&message);
}

TEST(Win32Application, TerminateEndsNestedLoopsAndTheMainLoop) {
  Win32Application application;
  PostMessageA(application.Handle(), WM_NULL, 0, 0);
  application.Terminate();
  int nestedRounds = 0;
  application.RunNestedLoop([&] {
    ++nestedRounds;
    return false;
  });
  EXPECT_TRUE(application.Terminated());
  application.Run();  // returns at once
}

}  // namespace
}  // namespace koyomaru
