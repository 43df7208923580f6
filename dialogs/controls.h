#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace koyomaru {

// The state of the dialogs' controls, kept apart from any window so that the handlers can run
// and be tested without one. The Win32 windows copy it to and from their controls.

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;
  friend bool operator==(const Rgb&, const Rgb&) = default;
};

struct ButtonState {
  int Tag = 0;
};

// An editable drop-down list: the edit field's text and the items of the list. A user may
// type or paste characters that the program's code page lacks: Text then holds "?" in their
// place, and Unrepresentable names them, so that nothing saves the "?" in their stead.
struct ComboBoxState {
  std::string Text;
  std::vector<std::string> Items;
  std::vector<char32_t> Unrepresentable;
};

// A single-selection list; ItemIndex is -1 when no entry is selected. A drop-down list that
// offers only its items is the same state.
struct ListBoxState {
  std::vector<std::string> Items;
  int ItemIndex = -1;
};

struct CheckBoxState {
  bool Checked = false;
};

// A hotkey field: the combination as it will be saved, in the program's spelling; empty for
// none. The control shows it where it can (it knows no Win key).
struct HotkeyState {
  std::string Text;
};

// A one-line edit field; as with ComboBoxState, Unrepresentable names what Text holds as "?".
struct EditState {
  std::string Text;
  std::vector<char32_t> Unrepresentable;
};

struct LabelState {
  std::string Caption;
};

}  // namespace koyomaru
