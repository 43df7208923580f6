#include "hotkey/hotkey_press.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <vector>

#include "hotkey/key_combination.h"

namespace koyomaru {
namespace {

class FakePasteTargets : public PasteTargetProbe {
 public:
  std::uint32_t ForegroundProcess() override { return foreground; }
  bool RunsHigher(std::uint32_t process) override { return higher.count(process) != 0; }
  std::uint32_t foreground = 0;
  std::set<std::uint32_t> higher;
};

TEST(ElevatedPasteGuard, HoldsBackKeysFromHigherTargetsAndTellsOncePerProcess) {
  FakePasteTargets targets;
  targets.higher = {40, 50};
  ElevatedPasteGuard guard;
  struct Step {
    std::uint32_t foreground;
    PasteVerdict want;
  };
  const Step steps[] = {
      {10, {true, false}},                        // an ordinary program
      {0, {true, false}},                         // no foreground window
      {40, {false, true}}, {40, {false, false}},  // told once
      {10, {true, false}}, {40, {false, false}},  // still once, after another target
      {50, {false, true}},                        // another elevated program: told again
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.foreground);
    targets.foreground = step.foreground;
    EXPECT_EQ(guard.Check(targets), step.want);
  }
}

TEST(DecideHotkeyPress, TakesTheChosenStampWhenTheMenuShowsIt) {
  struct Case {
    int stamp;
    bool paste;
    int visible;
    HotkeyPress want;
  };
  const Case cases[] = {
      {0, false, 0, {0, false}},    {0, true, 3, {0, true}},    {2, false, 3, {2, false}},
      {2, true, 2, {2, true}},      {3, true, 2, {0, true}},    {1, false, 0, {0, false}},
      {10, false, 10, {10, false}}, {10, false, 9, {0, false}}, {-1, false, 10, {0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "stamp " << c.stamp << ", visible " << c.visible);
    EXPECT_EQ(DecideHotkeyPress(HotkeySettings{"Ctrl+Alt+D", c.paste, c.stamp}, c.visible), c.want);
  }
}

// Keys held until a given moment; time passes only by Sleep, as the program's thread waits.
class ScriptedKeyboard : public Keyboard {
 public:
  bool IsKeyDown(unsigned virtualKey) override {
    const auto found = heldUntil.find(virtualKey);
    return found != heldUntil.end() && now < found->second;
  }
  void SendPaste() override { pastes.push_back(now); }
  std::uint64_t Milliseconds() override { return now; }
  void Sleep(unsigned milliseconds) override { now += milliseconds; }

  std::map<unsigned, std::uint64_t> heldUntil;
  std::vector<std::uint64_t> pastes;
  std::uint64_t now = 5000;
};

TEST(PasteWhenReleased, WaitsForTheHotkeysOwnModifiersOnly) {
  struct Case {
    const char* what;
    unsigned modifiers;
    std::map<unsigned, std::uint64_t> heldUntil;  // virtual key -> released at
    bool released;
    std::vector<std::uint64_t> pastedAt;
  };
  const Case cases[] = {
      {"nothing held", kModControl | kModAlt, {}, true, {5000}},
      {"Alt comes up after Ctrl",
       kModControl | kModAlt,
       {{0x11, 5100}, {0x12, 5300}},
       true,
       {5300}},
      {"Shift is not the hotkey's", kModControl, {{0x10, 9000}}, true, {5000}},
      {"Shift is", kModControl | kModShift, {{0x10, 5050}}, true, {5050}},
      {"right Win", kModWin | kModAlt, {{0x5C, 5200}}, true, {5200}},
      {"left Win", kModWin, {{0x5B, 5020}}, true, {5020}},
      {"up at the last look", kModWin, {{0x5B, 6000}}, true, {6000}},
      // Ctrl+V now would reach the window as Ctrl+Alt+V: nothing is typed.
      {"held past a second", kModAlt, {{0x12, 9000}}, false, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScriptedKeyboard keyboard;
    keyboard.heldUntil = c.heldUntil;
    EXPECT_EQ(PasteWhenReleased(keyboard, c.modifiers), c.released);
    EXPECT_EQ(keyboard.pastes, c.pastedAt);
  }
}

}  // namespace
}  // namespace koyomaru
