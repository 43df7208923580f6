/*
 * Turns hotkey text such as "Ctrl+Alt+D" into modifier bits and a virtual-key code, back into one
 * canonical spelling, and to and from the 16-bit value of the standard hotkey control. Two
 * constant tables, modifiers and named keys, serve both directions: parsing searches them by name,
 * writing by bit or code. Parsing cuts the text at each "+" and tries a part as a modifier before
 * trying it as a key. Nothing is kept between calls.
 */
#include "hotkey/key_combination.h"

#include <array>
#include <cctype>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/ascii.h"

namespace koyomaru {

namespace {

// HOTKEYF_ flags of the hotkey control.
constexpr unsigned kHotkeyfShift = 0x1;
constexpr unsigned kHotkeyfControl = 0x2;
// Alt is 0x4 here but 0x1 in kModAlt, and Shift is the other way round, so the two sets are
// translated flag by flag and never copied.
constexpr unsigned kHotkeyfAlt = 0x4;
constexpr unsigned kHotkeyfExt = 0x8;

struct Modifier {
  std::string_view name;
  unsigned bit;
};

// In the order they are written back.
constexpr std::array<Modifier, 4> kModifiers{{
    {"Win", kModWin},
    {"Ctrl", kModControl},
    {"Alt", kModAlt},
    {"Shift", kModShift},
}};

// Entries that share a code must agree on extended, because a lookup by code reads the first of
// them alone.
struct NamedKey {
  std::string_view name;  // the first name of a key is the one written back
  unsigned virtualKey;
  // An extended key: the hotkey control needs HOTKEYF_EXT to tell Insert from Num 0 and so on.
  bool extended = false;
};

// Keys whose place does not move with the keyboard layout; the punctuation keys do, between
// the Japanese and the English keyboard, so they have no name here.
constexpr NamedKey kNamedKeys[] = {
    {"Space", 0x20},
    {"Enter", 0x0D},
    {"Return", 0x0D},
    {"Tab", 0x09},
    {"Esc", 0x1B},
    {"Escape", 0x1B},
    {"Backspace", 0x08},
    {"Insert", 0x2D, true},
    {"Ins", 0x2D, true},
    {"Delete", 0x2E, true},
    {"Del", 0x2E, true},
    {"Home", 0x24, true},
    {"End", 0x23, true},
    {"PageUp", 0x21, true},
    {"PgUp", 0x21, true},
    {"PageDown", 0x22, true},
    {"PgDn", 0x22, true},
    {"Left", 0x25, true},
    {"Up", 0x26, true},
    {"Right", 0x27, true},
    {"Down", 0x28, true},
    {"Pause", 0x13},
    {"PrintScreen", 0x2C, true},
    {"ScrollLock", 0x91},
    {"Apps", 0x5D, true},
    {"Convert", 0x1C},
    {"NonConvert", 0x1D},
    {"Num0", 0x60},
    {"Num1", 0x61},
    {"Num2", 0x62},
    {"Num3", 0x63},
    {"Num4", 0x64},
    {"Num5", 0x65},
    {"Num6", 0x66},
    {"Num7", 0x67},
    {"Num8", 0x68},
    {"Num9", 0x69},
    {"NumMultiply", 0x6A},
    {"NumAdd", 0x6B},
    {"NumSubtract", 0x6D},
    {"NumDecimal", 0x6E},
    {"NumDivide", 0x6F, true},
};

// The function keys have consecutive codes, so Fn is kVkF1 + n - 1: F1 is 0x70 and F24 is 0x87.
constexpr unsigned kVkF1 = 0x70;
constexpr int kFunctionKeys = 24;

bool SameName(std::string_view a, std::string_view b) { return SameIgnoringAsciiCase(a, b); }

// "Control" is accepted as a second spelling, yet the entry found still says "Ctrl". The pointer
// leads into the constant table and stays valid.
const Modifier* FindModifier(std::string_view name) {
  for (const Modifier& modifier : kModifiers) {
    if (SameName(name, modifier.name) ||
        (modifier.bit == kModControl && SameName(name, "Control"))) {
      return &modifier;
    }
  }
  return nullptr;
}

std::optional<unsigned> FindKey(std::string_view name) {
  if (name.size() == 1) {
    // The virtual-key codes of letters and digits equal their upper-case ASCII characters: "d"
    // gives 0x44.
    const char c = AsciiUpper(name[0]);
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned>(c);
    if (IsAsciiDigit(c)) return static_cast<unsigned>(c);
  }
  // A lone "F" has already been taken as the letter. "F12" passes and gives 0x70 + 11 = 0x7B; "F0"
  // and "F05" fall through to the table, which has no such names.
  if (name.size() >= 2 && name.size() <= 3 && AsciiUpper(name[0]) == 'F' && IsAsciiDigit(name[1]) &&
      name[1] != '0') {
    const std::optional<std::int64_t> number = AsciiNumber(name.substr(1), kFunctionKeys);
    if (number) return kVkF1 + static_cast<unsigned>(*number - 1);
    return std::nullopt;
  }
  for (const NamedKey& key : kNamedKeys) {
    if (SameName(name, key.name)) return key.virtualKey;
  }
  return std::nullopt;
}

// The first match wins, which makes table order matter: 0x0D comes back as "Enter", not "Return".
const NamedKey* NamedKeyFor(unsigned virtualKey) {
  for (const NamedKey& key : kNamedKeys) {
    if (key.virtualKey == virtualKey) return &key;
  }
  return nullptr;
}

// An empty result means that the code has no name; the callers test for it.
std::string KeyName(unsigned virtualKey) {
  if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9')) {
    return std::string(1, static_cast<char>(virtualKey));
  }
  if (virtualKey >= kVkF1 && virtualKey < kVkF1 + kFunctionKeys) {
    // Appended rather than `"F" + ...`: GCC 12 at -O3 misreads that concatenation as an
    // overlapping copy (-Wrestrict).
    std::string name = "F";
    name += std::to_string(virtualKey - kVkF1 + 1);
    return name;
  }
  const NamedKey* key = NamedKeyFor(virtualKey);
  return key != nullptr ? std::string(key->name) : std::string();
}

// Each name brings its own "+", so the result is ready for a key name to follow: Ctrl with Alt
// gives "Ctrl+Alt+", and no modifiers give an empty text.
std::string ModifierPrefix(unsigned modifiers) {
  std::string text;
  for (const Modifier& modifier : kModifiers) {
    if ((modifiers & modifier.bit) != 0) text += std::string(modifier.name) + "+";
  }
  return text;
}

ParsedCombination Failure(std::string error) { return {std::nullopt, std::move(error)}; }

}  // namespace

ParsedCombination ParseKeyCombination(std::string_view text) {
  KeyCombination combination;
  bool haveKey = false;
  std::size_t start = 0;
  while (true) {
    const std::size_t plus = text.find('+', start);
    const std::string_view part =
        TrimBlanks(text.substr(start, plus == std::string_view::npos ? text.npos : plus - start));
    // An empty text, a leading or trailing "+" and a doubled one all end here: "Ctrl+" leaves an
    // empty last part.
    if (part.empty()) return Failure("「+」の前後にキーの名前がありません");
    // Tested before the part is looked up, so "D+Ctrl" is refused just as "A+B" is.
    if (haveKey) return Failure("キーは最後に一つだけ書けます");
    if (const Modifier* modifier = FindModifier(part)) {
      // Compared by bit rather than by spelling, which also catches "Ctrl+Control+D".
      if ((combination.modifiers & modifier->bit) != 0) {
        return Failure(std::string(modifier->name) + " が二度書かれています");
      }
      combination.modifiers |= modifier->bit;
    } else if (const std::optional<unsigned> key = FindKey(part)) {
      combination.virtualKey = *key;
      haveKey = true;
    } else if (part.size() == 1 && std::ispunct(static_cast<unsigned char>(part[0])) != 0) {
      // Punctuation keys move between the JIS and US layouts, so none has a name here.
      return Failure("「" + std::string(part) + "」のような記号のキーは使えません");
    } else {
      return Failure("「" + std::string(part) + "」というキーはありません");
    }
    if (plus == std::string_view::npos) break;
    start = plus + 1;
  }
  // Reached by a text of modifiers alone, such as "Ctrl+Alt".
  if (!haveKey) return Failure("修飾キーのあとにキーがありません");
  if (combination.modifiers == 0) return Failure("Ctrl, Alt, Shift, Win のどれかが要ります");
  return {combination, {}};
}

// Without a key name the modifiers are dropped too, so that no half-written combination is
// returned.
std::string FormatKeyCombination(const KeyCombination& combination) {
  const std::string key = KeyName(combination.virtualKey);
  return key.empty() ? std::string() : ModifierPrefix(combination.modifiers) + key;
}

std::optional<std::uint16_t> HotkeyControlValue(const KeyCombination& combination) {
  // A code above 0xFF would spill into the flag byte.
  if ((combination.modifiers & kModWin) != 0 || combination.virtualKey > 0xFF) return std::nullopt;
  unsigned flags = 0;
  if ((combination.modifiers & kModShift) != 0) flags |= kHotkeyfShift;
  if ((combination.modifiers & kModControl) != 0) flags |= kHotkeyfControl;
  if ((combination.modifiers & kModAlt) != 0) flags |= kHotkeyfAlt;
  const NamedKey* named = NamedKeyFor(combination.virtualKey);
  if (named != nullptr && named->extended) flags |= kHotkeyfExt;
  // Ctrl+Alt+D gives flags 0x06 and code 0x44, hence 0x0644; Ctrl+Insert adds the extended flag
  // and gives 0x0A2D.
  return static_cast<std::uint16_t>(flags << 8 | combination.virtualKey);
}

std::string HotkeyControlText(std::uint16_t value) {
  if (value == 0) return {};
  const unsigned flags = value >> 8;
  KeyCombination combination;
  combination.virtualKey = value & 0xFFu;
  if ((flags & kHotkeyfShift) != 0) combination.modifiers |= kModShift;
  if ((flags & kHotkeyfControl) != 0) combination.modifiers |= kModControl;
  if ((flags & kHotkeyfAlt) != 0) combination.modifiers |= kModAlt;
  const std::string key = KeyName(combination.virtualKey);
  // Code 0 has no name either, so it must be told apart before "?" stands in for an unnamed key.
  if (combination.virtualKey == 0) return ModifierPrefix(combination.modifiers);
  return ModifierPrefix(combination.modifiers) + (key.empty() ? "?" : key);
}

}  // namespace koyomaru
