#pragma once

#include <windows.h>

#include <variant>
#include <vector>

#include "dialogs/design_rect.h"
#include "dialogs/setup.h"

namespace koyomaru {

// The settings dialog's controls, each described once: the window creates them in this order
// (which is also the Tab order), fills them from the form's state, reads back the state of
// those the user edits, and runs the handler of the notice each one sends. A new setting is a
// row here, a member of TF_Setup for its state, and its settings function.

enum class ControlKind {
  kTitle,  // the label on the header band
  kLabel,  // a one-line label, sized to its text
  kButton,
  kDefaultButton,
  kCheckBox,
  kGroup,
  kTextCombo,    // an editable drop-down list of ComboBoxState
  kChoiceCombo,  // a drop-down list to choose from, of ListBoxState
  kStampList,    // the list of sub items
  kEdit,
  kStampView,  // a sunken one-line text, shown as it is
  kNote,       // a text of several lines, shown as it is
  kHotkey,
};

// A part of a pattern box's preview: the stamp, the finding, or whether the fix can be applied.
struct PreviewPart {
  enum Part { kStamp, kWarning, kFix };
  PatternPreviewState TF_Setup::*preview;
  Part part;
};

// The form's state a control shows and, for one the user edits, takes back.
using ControlState =
    std::variant<std::monostate, ComboBoxState TF_Setup::*, ListBoxState TF_Setup::*,
                 StampListState TF_Setup::*, EditState TF_Setup::*, CheckBoxState TF_Setup::*,
                 LabelState TF_Setup::*, HotkeyState TF_Setup::*, PreviewPart>;

struct SetupControl {
  int id;
  ControlKind kind;
  DesignRect place;  // at 96 dots per inch
  const char* caption = "";
  ControlState state = {};
  // The notice this control sends for a change of the user's, and what it runs.
  WORD code = 0;
  void (TF_Setup::*handler)(Component* sender) = nullptr;
  // Where the keyboard focus goes after the handler ran (0: stays).
  int focusAfter = 0;
};

// Ids the window itself acts on, beyond the rows' handlers.
inline constexpr int kHolidayBrowseId = 160;

// Every control of the dialog, in creation and Tab order, and the client area they fill.
const std::vector<SetupControl>& SetupControls();
inline constexpr int kSetupClientWidth = 580;
inline constexpr int kSetupClientHeight = 420;
inline constexpr DesignRect kSetupBand{3, 1, 574, 23};

}  // namespace koyomaru
