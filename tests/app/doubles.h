#pragma once

#include <algorithm>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "formatting/local_clock.h"
#include "hotkey/hotkey_press.h"
#include "hotkey/hotkey_registrar.h"
#include "platform/application.h"
#include "platform/clipboard.h"
#include "platform/popup_menu.h"
#include "platform/timer.h"
#include "platform/user_notice.h"
#include "settings/profile_store.h"

namespace koyomaru::testing {

class RecordingApplication : public Application {
 public:
  const std::string& Title() const override { return title; }
  int MessageBox(const std::string& text, const std::string&, unsigned) override {
    boxes.push_back(text);
    return 1;
  }
  void ShowException(const std::exception& error) override { errors.push_back(error.what()); }
  void ProcessMessages() override {}
  void HelpCommand(unsigned command, std::uintptr_t data) override {
    helpCommands.emplace_back(command, data);
  }
  void Terminate() override { ++terminations; }

  std::string title = "KSW-暦丸くん(爆)";
  std::vector<std::string> boxes;
  std::vector<std::string> errors;
  std::vector<std::pair<unsigned, std::uintptr_t>> helpCommands;
  int terminations = 0;
};

// An initialization file in memory; counts reads so that tests can see a refresh happen.
class MemoryProfileStore : public ProfileStore {
 public:
  std::string ReadString(const std::filesystem::path&, std::string_view section,
                         std::string_view key, std::string_view fallback) override {
    ++reads;
    auto it = values.find({std::string(section), std::string(key)});
    return it == values.end() ? std::string(fallback) : it->second;
  }
  // Into the caller's room, as a store that holds the file answers: no new string.
  void ReadStringInto(const std::filesystem::path&, std::string_view section, std::string_view key,
                      std::string_view fallback, std::string& value) override {
    ++reads;
    auto it = values.find({std::string(section), std::string(key)});
    value.assign(it == values.end() ? fallback : std::string_view(it->second));
  }
  ProfileWrite WriteStrings(const std::filesystem::path&,
                            std::span<const ProfileChange> changes) override {
    for (const ProfileChange& change : changes) {
      if (change.value) {
        values[{change.section, change.key}] = *change.value;
      } else {
        values.erase({change.section, change.key});
      }
    }
    return ProfileWrite::kWritten;
  }
  void Set(const std::string& section, const std::string& key, const std::string& value) {
    values[{section, key}] = value;
  }

  std::map<std::pair<std::string, std::string>, std::string> values;
  int reads = 0;
};

class SettableClock : public LocalClock {
 public:
  ClockReading Now() override { return reading; }
  void SetSecond(int second) { reading.time.second = second; }
  ClockReading reading{{2024, 5, 6}, {7, 8, 9, 0}};
};

class RecordingClipboard : public Clipboard {
 public:
  bool SetText(const std::string& text) override {
    copies.push_back(text);
    return !held;
  }
  std::vector<std::string> copies;
  bool held = false;  // another program keeps the clipboard open: every copy fails
};

// Ticks only when the test says so.
class ManualTimers : public TimerService {
 public:
  class Handle : public TimerHandle {
   public:
    Handle(ManualTimers& owner, std::function<void()> tick) : owner_(owner) {
      owner_.tick_ = std::move(tick);
      owner_.current_ = this;
    }
    // Only the latest timer ticks; an older one going away leaves it alone.
    ~Handle() override {
      if (owner_.current_ != this) return;
      owner_.tick_ = nullptr;
      owner_.current_ = nullptr;
    }

   private:
    ManualTimers& owner_;
  };

  std::unique_ptr<TimerHandle> Start(unsigned intervalMs, std::function<void()> tick) override {
    if (refuse) return nullptr;
    interval = intervalMs;
    ++starts;
    return std::make_unique<Handle>(*this, std::move(tick));
  }
  bool Running() const { return static_cast<bool>(tick_); }
  void Tick() {
    if (tick_) tick_();
  }

  unsigned interval = 0;
  int starts = 0;
  bool refuse = false;

 private:
  std::function<void()> tick_;
  Handle* current_ = nullptr;
};

// Returns the item a test picks, optionally running something while the menu is "open".
class ScriptedPresenter : public MenuPresenter {
 public:
  TMenuItem* Track(TMenuItem& root, int, int) override {
    ++tracks;
    shownCaptions.clear();
    for (auto& item : root.Items())
      if (item->visible) shownCaptions.push_back(item->caption);
    if (whileOpen) whileOpen();
    return choose.empty() ? nullptr : root.Find(choose);
  }
  void ItemsChanged(TMenuItem& root) override {
    ++changes;
    if (whenChanged) whenChanged(root);
  }
  void Post(std::function<void()> action) override { posted.push_back(std::move(action)); }
  // The message loop's turn: runs what was posted, in order.
  void RunPosted() {
    while (!posted.empty()) {
      std::function<void()> action = std::move(posted.front());
      posted.erase(posted.begin());
      action();
    }
  }

  std::vector<std::function<void()>> posted;
  std::string choose;
  std::function<void()> whileOpen;
  // Runs each time the owner reports new captions.
  std::function<void(TMenuItem& root)> whenChanged;
  std::vector<std::string> shownCaptions;
  int tracks = 0;
  int changes = 0;
};

// RegisterHotKey as Windows does it: a combination that another program holds is refused.
class FakeHotkeys : public HotkeyRegistrar {
 public:
  bool Register(int id, const KeyCombination& combination) override {
    ++registrations;
    byId.erase(id);
    if (std::find(heldElsewhere.begin(), heldElsewhere.end(), combination) != heldElsewhere.end()) {
      return false;
    }
    byId[id] = combination;
    return true;
  }
  void UnregisterAll() override { byId.clear(); }
  bool HeldByAnotherCopy(const KeyCombination& combination) override {
    return heldByCopy && !heldElsewhere.empty() && heldElsewhere.front() == combination;
  }
  // The one combination registered; none when there is none or more than one.
  std::optional<KeyCombination> Sole() const {
    if (byId.size() != 1) return std::nullopt;
    return byId.begin()->second;
  }
  int SoleId() const { return byId.size() == 1 ? byId.begin()->first : 0; }

  bool heldByCopy = false;  // the one holding heldElsewhere.front() is another copy of the program
  std::map<int, KeyCombination> byId;
  std::vector<KeyCombination> heldElsewhere;
  int registrations = 0;
};

// Modifiers come up after a number of polls; a paste records how many stamps were copied
// before it, so a test sees that the stamp was on the clipboard first.
class ScriptedKeyboard : public Keyboard {
 public:
  explicit ScriptedKeyboard(const RecordingClipboard& clipboard) : clipboard_(clipboard) {}
  bool IsKeyDown(unsigned virtualKey) override {
    asked.push_back(virtualKey);
    return now < heldUntil;
  }
  void SendPaste() override { pastesAfterCopies.push_back(clipboard_.copies.size()); }
  std::uint64_t Milliseconds() override { return now; }
  void Sleep(unsigned milliseconds) override { now += milliseconds; }

  std::uint64_t now = 0;
  std::uint64_t heldUntil = 0;
  std::vector<unsigned> asked;
  std::vector<std::size_t> pastesAfterCopies;

 private:
  const RecordingClipboard& clipboard_;
};

class FakePasteTargets : public PasteTargetProbe {
 public:
  std::uint32_t ForegroundProcess() override { return foreground; }
  TargetLevel LevelOf(std::uint32_t process) override {
    return higher.count(process) != 0    ? TargetLevel::kHigher
           : unknown.count(process) != 0 ? TargetLevel::kUnknown
                                         : TargetLevel::kNotHigher;
  }
  std::uint32_t foreground = 100;
  std::set<std::uint32_t> higher;
  std::set<std::uint32_t> unknown;
};

class RecordingNotice : public UserNotice {
 public:
  void Beep() override { ++beeps; }
  void Show(const std::string& title, const std::string& text) override {
    shown.emplace_back(title, text);
  }
  int beeps = 0;
  std::vector<std::pair<std::string, std::string>> shown;  // title, text
};

}  // namespace koyomaru::testing
