/*
 * Pins how DecideStampKeys turns the key texts of the stamp items and the single old hotkey into a
 * list of item numbers with combinations. Item 0 is the main item and n is sub item n. Tables of
 * settings go through the function, and the returned keys and findings are compared with the
 * wanted ones. The first test holds settings that yield no findings, the second settings where one
 * request is dropped, and the third has two clashes at once.
 */
#include "hotkey/stamp_keys.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace koyomaru {
namespace {

using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

StampItem Keyed(const char* key) { return {"p", "", "", false, false, key}; }

// Takes the character code as the key code, so letters go in upper case: the text "ctrl+alt+d" is
// expected as 'D'.
constexpr KeyCombination Ctrl_Alt(char key) { return {kModControl | kModAlt, unsigned(key)}; }

TEST(StampKeys, EachItemTakesItsOwnKeyAndTheOldKeyTheItemStampNames) {
  struct Case {
    const char* name;
    StampSettings items;
    HotkeySettings hotkey;
    // Compared in item order; an item without a key has no entry. The false in some entries marks
    // a key that came from the hotkey settings, not from the item's own text.
    std::vector<StampKey> want;
  };
  const Case cases[] = {
      {"no key anywhere", {Keyed(""), {Keyed("")}}, {}, {}},
      {"the one old key on the main item", {Keyed("")}, {"ctrl+alt+d"}, {{0, Ctrl_Alt('D'), false}}},
      {"the old key on the sub item Stamp names",
       {Keyed(""), {Keyed(""), Keyed("")}},
       {"Ctrl+Alt+D", false, 2},
       {{2, Ctrl_Alt('D'), false}}},
      // The list got shorter since the key was set: a press has always given the main stamp.
      {"a Stamp the menu does not show",
       {Keyed(""), {Keyed("")}},
       {"Ctrl+Alt+D", false, 3},
       {{0, Ctrl_Alt('D'), false}}},
      {"own keys beside the old one",
       {Keyed("Ctrl+Alt+0"), {Keyed(""), Keyed("alt+ctrl+2")}},
       {"Ctrl+Alt+D", true, 1},
       {{0, Ctrl_Alt('0')}, {1, Ctrl_Alt('D'), false}, {2, Ctrl_Alt('2')}}},
      {"eleven items, eleven keys",
       {Keyed("Ctrl+Alt+M"),
        {Keyed("Ctrl+Alt+1"), Keyed("Ctrl+Alt+2"), Keyed("Ctrl+Alt+3"), Keyed("Ctrl+Alt+4"),
         Keyed("Ctrl+Alt+5"), Keyed("Ctrl+Alt+6"), Keyed("Ctrl+Alt+7"), Keyed("Ctrl+Alt+8"),
         Keyed("Ctrl+Alt+9"), Keyed("Ctrl+Alt+0")}},
       {},
       {{0, Ctrl_Alt('M')},
        {1, Ctrl_Alt('1')},
        {2, Ctrl_Alt('2')},
        {3, Ctrl_Alt('3')},
        {4, Ctrl_Alt('4')},
        {5, Ctrl_Alt('5')},
        {6, Ctrl_Alt('6')},
        {7, Ctrl_Alt('7')},
        {8, Ctrl_Alt('8')},
        {9, Ctrl_Alt('9')},
        {10, Ctrl_Alt('0')}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StampKeys keys = DecideStampKeys(c.items, c.hotkey);
    EXPECT_THAT(keys.keys, ElementsAreArray(c.want));
    EXPECT_THAT(keys.findings, IsEmpty());
  }
}

TEST(StampKeys, WhatTheFileAsksForAndIsNotDoneIsAFinding) {
  struct Case {
    const char* name;
    StampSettings items;
    HotkeySettings hotkey;
    std::vector<StampKey> want;
    // Matched as a substring, so whatever follows the closing colon of the unusable-key texts is
    // left open.
    const char* finding;
  };
  // In the first case the old key names sub item 1, which has Ctrl+Alt+1 of its own: Ctrl+Alt+D is
  // dropped and reported, not moved to the main item.
  const Case cases[] = {
      {"an own key wins over the old key naming its item",
       {Keyed(""), {Keyed("Ctrl+Alt+1")}},
       {"Ctrl+Alt+D", false, 1},
       {{1, Ctrl_Alt('1')}},
       "[Hotkey] Key=Ctrl+Alt+D は [Menu1] Hotkey=Ctrl+Alt+1 があるため使われません"},
      {"two items with one key: the earlier has it",
       {Keyed("Ctrl+Alt+1"), {Keyed(""), Keyed("alt+ctrl+1")}},
       {},
       {{0, Ctrl_Alt('1')}},
       "[Menu2] Hotkey=alt+ctrl+1 は [Main] Hotkey= と同じキーのため使われません"},
      {"an own key the old key already took",
       {Keyed(""), {Keyed("Ctrl+Alt+D")}},
       {"Ctrl+Alt+D"},
       {{0, Ctrl_Alt('D'), false}},
       "[Menu1] Hotkey=Ctrl+Alt+D は [Main] Hotkey= と同じキーのため使われません"},
      {"a text naming no combination",
       {Keyed(""), {Keyed("Ctrl+Hyper+1")}},
       {},
       {},
       "[Menu1] Hotkey=Ctrl+Hyper+1 は使えません: "},
      {"an old key naming no combination", {Keyed("")}, {"D"}, {}, "[Hotkey] Key=D は使えません: "},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const StampKeys keys = DecideStampKeys(c.items, c.hotkey);
    EXPECT_THAT(keys.keys, ElementsAreArray(c.want));
    // A single matcher in ElementsAre also demands that there is exactly one finding.
    EXPECT_THAT(keys.findings, ElementsAre(HasSubstr(c.finding)));
  }
}

TEST(StampKeys, AClashNamesBothItems) {
  const StampKeys keys =
      DecideStampKeys({Keyed(""), {Keyed("Ctrl+Alt+1"), Keyed("Ctrl+Alt+2"), Keyed("alt+ctrl+1")}},
                      {"Ctrl+Alt+2", false, 0});
  // The old key on the main item and sub item 2's own key are one combination too.
  EXPECT_THAT(keys.clashes,
              ElementsAre(KeyClash{0, 2, Ctrl_Alt('2')}, KeyClash{1, 3, Ctrl_Alt('1')}));
  // One finding per clash.
  EXPECT_EQ(keys.findings.size(), 2u);
}

}  // namespace
}  // namespace koyomaru
