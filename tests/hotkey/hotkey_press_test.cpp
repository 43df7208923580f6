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
  TargetLevel LevelOf(std::uint32_t process) override {
    return higher.count(process) != 0    ? TargetLevel::kHigher
           : unknown.count(process) != 0 ? TargetLevel::kUnknown
                                         : TargetLevel::kNotHigher;
  }
  std::uint32_t foreground = 0;
  std::set<std::uint32_t> higher;
  std::set<std::uint32_t> unknown;
};

// Keys to a higher target are dropped by Windows: held back. A target whose level cannot be
// read gets them, with a word that they may not arrive. Each is told once per process.
TEST(ElevatedPasteGuard, HoldsBackKeysFromHigherTargetsSendsToUnknownOnesAndTellsOncePerProcess) {
  FakePasteTargets targets;
  targets.higher = {40, 50};
  targets.unknown = {60, 70};
  ElevatedPasteGuard guard;
  constexpr PasteNotice kNone = PasteNotice::kNone;
  constexpr PasteNotice kHeldBack = PasteNotice::kHeldBack;
  constexpr PasteNotice kMayNotArrive = PasteNotice::kMayNotArrive;
  struct Step {
    std::uint32_t foreground;
    PasteVerdict want;
  };
  const Step steps[] = {
      {10, {true, kNone}},                                // an ordinary program
      {0, {true, kNone}},                                 // no foreground window
      {40, {false, kHeldBack}},    {40, {false, kNone}},  // told once
      {10, {true, kNone}},         {40, {false, kNone}},  // still once, after another target
      {50, {false, kHeldBack}},                           // another elevated program: told again
      {60, {true, kMayNotArrive}}, {60, {true, kNone}},   // sent, told once
      {70, {true, kMayNotArrive}},                        // another one: told again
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
