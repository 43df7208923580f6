#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace koyomaru {

// Modifier bits as RegisterHotKey takes them (MOD_ALT, MOD_CONTROL, MOD_SHIFT, MOD_WIN).
constexpr unsigned kModAlt = 0x1;
constexpr unsigned kModControl = 0x2;
constexpr unsigned kModShift = 0x4;
constexpr unsigned kModWin = 0x8;

// A global hotkey: one or more modifiers and one key, the key as a Windows virtual-key code.
struct KeyCombination {
  unsigned modifiers = 0;
  unsigned virtualKey = 0;
  friend bool operator==(const KeyCombination&, const KeyCombination&) = default;
};

// What a text such as "Ctrl+Alt+D" denotes, or why it denotes nothing (a Japanese sentence
// the settings dialog shows).
struct ParsedCombination {
  std::optional<KeyCombination> combination;
  std::string error;
};

// Modifiers (Ctrl, Alt, Shift, Win, each at most once, in any order) joined by "+", then one
// key: a letter, a digit, F1 to F24 or a named key. Case does not matter; blanks around the
// parts are allowed.
ParsedCombination ParseKeyCombination(std::string_view text);

// The one spelling a combination is written back in: Win, Ctrl, Alt, Shift, then the key's
// name. Empty for a key that has no name.
std::string FormatKeyCombination(const KeyCombination& combination);

// The value of a standard hotkey control (HKM_GETHOTKEY, HKM_SETHOTKEY): the key code in the
// low byte, HOTKEYF_ flags in the high byte. The control knows no Win key: a combination with
// it has no value.
std::optional<std::uint16_t> HotkeyControlValue(const KeyCombination& combination);
// The text of what the control holds: empty for nothing, the canonical spelling for a usable
// combination, and otherwise a text that does not parse and shows what is amiss ("Ctrl+?" for
// a key without a name, "Ctrl+" while only modifiers are held, "D" without modifiers).
std::string HotkeyControlText(std::uint16_t value);

}  // namespace koyomaru
