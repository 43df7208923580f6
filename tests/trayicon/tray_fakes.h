#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/form.h"
#include "platform/popup_menu.h"
#include "trayicon/callback_window.h"
#include "trayicon/tray_icon.h"
#include "trayicon/tray_platform.h"
#include "trayicon/tray_registry.h"

namespace koyomaru::test {

struct ShellCall {
  std::string kind;  // "add", "modify", "delete"
  NotifyIconRecord record;
  bool accepted = true;

  std::string Tip() const { return std::string(record.szTip.data()); }
};

// Records every shell call and answers as told.
class RecordingShell : public TrayShell {
 public:
  bool Add(const NotifyIconRecord& record) override {
    // The shell refuses the add of an icon it shows, as the real one does.
    return Record("add", record, addResult && !(refuseShownIcons && Shows(record)));
  }
  bool Modify(const NotifyIconRecord& record) override {
    return Record("modify", record, modifyResult);
  }
  bool Delete(const NotifyIconRecord& record) override {
    return Record("delete", record, deleteResult);
  }
  bool SetVersion(const NotifyIconRecord& record) override {
    ++versionsSet;
    lastVersioned = record.uID;
    return true;
  }
  bool SetFocus(const NotifyIconRecord& record) override {
    focused.push_back(record.uID);
    return true;
  }

  bool ShowBalloon(const NotifyIconRecord& record, const std::string& title,
                   const std::string& text) override {
    balloons.push_back({record.uID, title, text});
    return true;
  }
  struct Balloon {
    std::uint32_t id;
    std::string title;
    std::string text;
  };
  std::vector<Balloon> balloons;

  int versionsSet = 0;
  std::uint32_t lastVersioned = 0;
  std::vector<std::uint32_t> focused;

  std::vector<std::string> Kinds() const {
    std::vector<std::string> kinds;
    for (const ShellCall& call : calls) kinds.push_back(call.kind);
    return kinds;
  }

  bool Shows(const NotifyIconRecord& record) const {
    bool shown = false;
    for (const ShellCall& call : calls) {
      if (call.record.uID != record.uID || call.record.hWnd != record.hWnd) continue;
      if (call.kind == "add" && call.accepted) shown = true;
      if (call.kind == "delete") shown = false;
    }
    return shown;
  }

  std::vector<ShellCall> calls;
  bool refuseShownIcons = false;
  bool addResult = true;
  bool modifyResult = true;
  bool deleteResult = true;

 private:
  bool Record(const char* kind, const NotifyIconRecord& record, bool result) {
    calls.push_back({kind, record, result});
    return result;
  }
};

class FakeWindowFactory : public TrayWindowFactory {
 public:
  class Window : public TrayWindowHandle {
   public:
    Window(FakeWindowFactory& factory, std::uintptr_t handle) : factory_(factory), handle_(handle) {
      ++factory_.live;
    }
    ~Window() override { --factory_.live; }
    std::uintptr_t Handle() const override { return handle_; }
    void StartRetryTimer(unsigned periodMs) override { factory_.retryPeriod = periodMs; }
    void StopRetryTimer() override { factory_.retryPeriod = 0; }

   private:
    FakeWindowFactory& factory_;
    std::uintptr_t handle_;
  };

  std::unique_ptr<TrayWindowHandle> Create(TCallbackWindow&) override {
    ++created;
    return std::make_unique<Window>(*this, 0x1000 * created);
  }

  int created = 0;
  int live = 0;
  unsigned retryPeriod = 0;  // of the running retry timer; 0 when none runs
};

class FakeSystem : public TraySystem {
 public:
  CursorPoint CursorPos() override { return cursor; }
  void BringToForeground(TForm& form) override {
    log.push_back("foreground");
    foreground.push_back(&form);
  }
  void ProcessMessages() override {
    log.push_back("process");
    if (pending) std::exchange(pending, nullptr)();
  }
  unsigned DoubleClickTime() override { return doubleClickTime; }

  CursorPoint cursor{640, 780};
  unsigned doubleClickTime = 500;
  std::vector<TForm*> foreground;
  std::vector<std::string> log;
  // Messages "waiting" for the UI thread, handled by the next ProcessMessages.
  std::function<void()> pending;
};

// A worker hand-off on a clock that moves only when the test says so.
class ManualClockWaiter : public ClickWaiter {
 public:
  void StartWait(unsigned milliseconds, std::function<void()> completion) override {
    waits.push_back({now + static_cast<long>(milliseconds), std::move(completion)});
  }

  // Moves the clock to `time`, running every wait that has come due, earliest first.
  void AdvanceTo(long time) {
    for (;;) {
      auto due = waits.end();
      for (auto it = waits.begin(); it != waits.end(); ++it) {
        if (it->due <= time && (due == waits.end() || it->due < due->due)) due = it;
      }
      if (due == waits.end()) break;
      now = due->due;
      auto completion = std::move(due->completion);
      waits.erase(due);
      completion();
    }
    now = time;
  }

  struct Wait {
    long due;
    std::function<void()> completion;
  };
  std::vector<Wait> waits;
  long now = 0;
};

// Remembers where a menu was popped up and chooses nothing.
class RecordingPresenter : public MenuPresenter {
 public:
  TMenuItem* Track(TMenuItem& root, int x, int y) override {
    tracked.push_back({&root, x, y});
    return nullptr;
  }
  void Post(std::function<void()>) override { ADD_FAILURE() << "nothing was chosen"; }
  struct Tracked {
    TMenuItem* root;
    int x;
    int y;
  };
  std::vector<Tracked> tracked;
};

// A bound fake platform and a form to own the tray icons; every test leaves the registry and
// the shared callback window as it found them (empty).
class TrayFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(Registry().Count(), 0u);
    ASSERT_EQ(TCallbackWindow::Shared(), nullptr);
    previous_ = BindTrayPlatform(&platform);
    form = std::make_unique<TForm>(nullptr);
  }

  void TearDown() override {
    form.reset();
    BindTrayPlatform(previous_);
    EXPECT_EQ(Registry().Count(), 0u);
    EXPECT_EQ(TCallbackWindow::Shared(), nullptr);
    EXPECT_EQ(windows.live, 0);
  }

  static std::shared_ptr<const IconImage> Image(std::uintptr_t handle) {
    return std::make_shared<BorrowedIconImage>(handle);
  }

  // A tray icon of the form with an image, shown the way a stored description shows it.
  TTrayIcon* LoadedIcon(std::uintptr_t handle = 0x51, bool visible = true) {
    auto* icon = new TTrayIcon(form.get());
    icon->BeginLoading();
    icon->Icon()->SetImage(Image(handle));
    icon->SetVisible(visible);
    icon->EndLoading();
    return icon;
  }

  RecordingShell shell;
  FakeWindowFactory windows;
  FakeSystem system;
  ManualClockWaiter waiter;
  TrayPlatform platform{.shell = shell, .windows = windows, .system = system, .waiter = waiter};
  std::unique_ptr<TForm> form;

 private:
  TrayPlatform* previous_ = nullptr;
};

}  // namespace koyomaru::test
