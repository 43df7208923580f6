/*
 * Checks the conversions between three forms of a hotkey: the text a user types, a KeyCombination
 * of modifier flags and a virtual key code, and the 16-bit value of the Windows hotkey control.
 * Text is parsed, written back in one fixed spelling and parsed again, which must lead to the same
 * combination. Wrong text must yield a reason instead of a combination, and control values that
 * are no usable hotkey must turn into text the parser refuses.
 */
#include "hotkey/key_combination.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>

namespace koyomaru {
namespace {

// Modifiers are flags joined by OR, so the order they were typed in is lost and the written text
// has to impose its own.
constexpr unsigned kCtrlAlt = kModControl | kModAlt;
constexpr unsigned kAll = kModWin | kModControl | kModAlt | kModShift;

TEST(ParseKeyCombination, ReadsModifiersInAnyOrderAndWritesThemBackInOne) {
  struct Case {
    const char* text;
    KeyCombination want;
    const char* canonical;
  };
  // Letter case and blanks around a name do not matter, and aliases such as Del, PgUp or Control
  // come back in one spelling. Letters and digits have their ASCII code as key code; function keys
  // count up from 0x70, so F12 is 0x70 + 11 = 0x7B.
  const Case cases[] = {
      {"Ctrl+Alt+D", {kCtrlAlt, 'D'}, "Ctrl+Alt+D"},
      {"Alt+Ctrl+D", {kCtrlAlt, 'D'}, "Ctrl+Alt+D"},
      {"ctrl+alt+d", {kCtrlAlt, 'D'}, "Ctrl+Alt+D"},
      {"CONTROL+ALT+d", {kCtrlAlt, 'D'}, "Ctrl+Alt+D"},
      {" Ctrl + Alt + D ", {kCtrlAlt, 'D'}, "Ctrl+Alt+D"},
      {"Ctrl+Shift+F12", {kModControl | kModShift, 0x7B}, "Ctrl+Shift+F12"},
      {"Win+Alt+T", {kModWin | kModAlt, 'T'}, "Win+Alt+T"},
      {"Alt+Win+t", {kModWin | kModAlt, 'T'}, "Win+Alt+T"},
      {"Shift+Alt+Ctrl+Win+7", {kAll, '7'}, "Win+Ctrl+Alt+Shift+7"},
      {"Alt+Shift+Win+Ctrl+0", {kAll, '0'}, "Win+Ctrl+Alt+Shift+0"},
      {"Win+Shift+Alt+Ctrl+Z", {kAll, 'Z'}, "Win+Ctrl+Alt+Shift+Z"},
      {"Ctrl+f1", {kModControl, 0x70}, "Ctrl+F1"},
      {"Ctrl+F24", {kModControl, 0x87}, "Ctrl+F24"},
      {"Ctrl+Alt+space", {kCtrlAlt, 0x20}, "Ctrl+Alt+Space"},
      {"Ctrl+Alt+Insert", {kCtrlAlt, 0x2D}, "Ctrl+Alt+Insert"},
      {"Ctrl+Alt+ins", {kCtrlAlt, 0x2D}, "Ctrl+Alt+Insert"},
      {"Ctrl+Alt+Del", {kCtrlAlt, 0x2E}, "Ctrl+Alt+Delete"},
      {"Ctrl+Home", {kModControl, 0x24}, "Ctrl+Home"},
      {"Ctrl+END", {kModControl, 0x23}, "Ctrl+End"},
      {"Ctrl+PgUp", {kModControl, 0x21}, "Ctrl+PageUp"},
      {"Ctrl+pagedown", {kModControl, 0x22}, "Ctrl+PageDown"},
      {"Alt+Left", {kModAlt, 0x25}, "Alt+Left"},
      {"Alt+Up", {kModAlt, 0x26}, "Alt+Up"},
      {"Alt+Right", {kModAlt, 0x27}, "Alt+Right"},
      {"Alt+Down", {kModAlt, 0x28}, "Alt+Down"},
      {"Ctrl+Num0", {kModControl, 0x60}, "Ctrl+Num0"},
      {"Ctrl+NumDivide", {kModControl, 0x6F}, "Ctrl+NumDivide"},
      {"Ctrl+Escape", {kModControl, 0x1B}, "Ctrl+Esc"},
      {"Ctrl+Alt+Pause", {kCtrlAlt, 0x13}, "Ctrl+Alt+Pause"},
      {"Ctrl+NonConvert", {kModControl, 0x1D}, "Ctrl+NonConvert"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedCombination parsed = ParseKeyCombination(c.text);
    // Stops the test on failure, because the combination is dereferenced next; the parser's own
    // reason is printed.
    ASSERT_TRUE(parsed.combination) << parsed.error;
    EXPECT_EQ(*parsed.combination, c.want);
    EXPECT_EQ(parsed.error, "");
    EXPECT_EQ(FormatKeyCombination(*parsed.combination), c.canonical);
    // The canonical text must itself be readable and mean the same keys, so text written once can
    // be read again without change.
    EXPECT_EQ(ParseKeyCombination(c.canonical).combination, c.want);
  }
}

TEST(ParseKeyCombination, RefusesWithAReasonTheDialogCanShow) {
  struct Case {
    const char* text;
    const char* error;
  };
  // A part that is empty or blank between plus signs has its own message, which also covers empty
  // input, so "+" cannot be named as a key. Aliases count as the same modifier: Ctrl with control
  // is a repeat, reported under the canonical name. A modifier after the key is refused too, since
  // the key must come last.
  const Case cases[] = {
      {"", "「+」の前後にキーの名前がありません"},
      {"D", "Ctrl, Alt, Shift, Win のどれかが要ります"},
      {"F5", "Ctrl, Alt, Shift, Win のどれかが要ります"},
      {"Ctrl+Ctrl+D", "Ctrl が二度書かれています"},
      {"Ctrl+Alt+control+D", "Ctrl が二度書かれています"},
      {"Alt+alt+D", "Alt が二度書かれています"},
      {"Ctrl+Alt", "修飾キーのあとにキーがありません"},
      {"Ctrl+Hyper+D", "「Hyper」というキーはありません"},
      {"Ctrl+Alt+F25", "「F25」というキーはありません"},
      {"Ctrl+Alt+F0", "「F0」というキーはありません"},
      {"Ctrl+Alt+F1x", "「F1x」というキーはありません"},
      {"Ctrl+Alt+DD", "「DD」というキーはありません"},
      {"Ctrl+Alt+;", "「;」のような記号のキーは使えません"},
      {"Ctrl+Alt+あ", "「あ」というキーはありません"},
      {"Ctrl+D+Alt", "キーは最後に一つだけ書けます"},
      {"Ctrl+D+E", "キーは最後に一つだけ書けます"},
      {"Ctrl++D", "「+」の前後にキーの名前がありません"},
      {"Ctrl+Alt+", "「+」の前後にキーの名前がありません"},
      {"+Ctrl+D", "「+」の前後にキーの名前がありません"},
      {"Ctrl+ +D", "「+」の前後にキーの名前がありません"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const ParsedCombination parsed = ParseKeyCombination(c.text);
    EXPECT_FALSE(parsed.combination);
    EXPECT_EQ(parsed.error, c.error);
  }
}

TEST(FormatKeyCombination, EveryLetterDigitAndFunctionKeyRoundTrips) {
  // 0x41 to 0x5A are the letters A to Z, and 0x30 to 0x39 below are the digits. Each loop sets a
  // modifier, because the parser refuses a key without one.
  for (unsigned vk = 0x41; vk <= 0x5A; ++vk) {
    const KeyCombination combination{kModControl, vk};
    EXPECT_EQ(ParseKeyCombination(FormatKeyCombination(combination)).combination, combination);
  }
  for (unsigned vk = 0x30; vk <= 0x39; ++vk) {
    const KeyCombination combination{kModAlt, vk};
    EXPECT_EQ(ParseKeyCombination(FormatKeyCombination(combination)).combination, combination);
  }
  for (unsigned n = 1; n <= 24; ++n) {
    // F1 is 0x70, hence the minus one: F24 gives 0x70 + 23 = 0x87.
    const KeyCombination combination{kModShift, 0x70 + n - 1};
    EXPECT_EQ(FormatKeyCombination(combination), "Shift+F" + std::to_string(n));
    EXPECT_EQ(ParseKeyCombination(FormatKeyCombination(combination)).combination, combination);
  }
  // A key code without a name (here the ";" key, which moves with the layout) has no text.
  EXPECT_EQ(FormatKeyCombination({kModControl, 0xBA}), "");
}

// The high byte holds the control's flags and the low byte the key code. Ctrl (2) and Alt (4) with
// D (0x44) give 0x0644; Insert adds the extended flag (8), giving 0x0E2D. The control has no flag
// for Win, so such a combination has no value at all.
TEST(HotkeyControl, ValuesCarryTheControlsOwnFlagsAndNoWinKey) {
  struct Case {
    const char* text;
    std::optional<std::uint16_t> value;
  };
  const Case cases[] = {
      {"Ctrl+Alt+D", 0x0644},                                     // HOTKEYF_CONTROL | HOTKEYF_ALT
      {"Shift+F12", 0x017B},                                      // HOTKEYF_SHIFT
      {"Ctrl+Shift+Alt+0", 0x0730}, {"Ctrl+Alt+Insert", 0x0E2D},  // HOTKEYF_EXT: Insert, not Num 0
      {"Ctrl+Alt+Num0", 0x0660},    {"Alt+Down", 0x0C28},
      {"Ctrl+NumDivide", 0x0A6F},   {"Win+Alt+T", std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const std::optional<KeyCombination> combination = ParseKeyCombination(c.text).combination;
    ASSERT_TRUE(combination);
    EXPECT_EQ(HotkeyControlValue(*combination), c.value);
    // Only combinations the control can hold are converted back.
    if (c.value) {
      EXPECT_EQ(HotkeyControlText(*c.value), FormatKeyCombination(*combination));
    }
  }
}

// The text still shows what the control holds, for instance "Ctrl+Alt+" while no key is chosen,
// but the parser then refuses it. The extended flag leaves no trace in the text, so 0x0844 reads
// as a plain D.
TEST(HotkeyControl, TextOfWhatCannotBeAHotkeyDoesNotParse) {
  struct Case {
    std::uint16_t value;
    const char* text;
  };
  const Case cases[] = {
      {0x0000, ""},          {0x06BA, "Ctrl+Alt+?"},  // a key without a name
      {0x0600, "Ctrl+Alt+"},                          // modifiers held, no key yet
      {0x0044, "D"},                                  // no modifier
      {0x0844, "D"},                                  // HOTKEYF_EXT alone is no modifier
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(HotkeyControlText(c.value), c.text);
    // Zero means an empty control and gives empty text, whose refusal the parser's error cases
    // already cover.
    if (c.value != 0) {
      EXPECT_FALSE(ParseKeyCombination(HotkeyControlText(c.value)).combination);
    }
  }
}

}  // namespace
}  // namespace koyomaru
