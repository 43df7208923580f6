#pragma once

#include "dialogs/design_rect.h"

namespace koyomaru {

// Where the settings dialog's controls lie, at 96 dots per inch. The patterns take the left
// column, each box with its preview, warning and fix button below it, then the list of sub
// patterns with its buttons; the hotkey and start-up controls take a group on the right; OK,
// キャンセル and ヘルプ close the dialog from its bottom right corner.
struct SetupLayout {
  int clientWidth, clientHeight;
  DesignRect band, title;
  DesignRect mainLabel, mainBox, mainPreviewLabel, mainStamp, mainWarning, mainFix;
  DesignRect subLabel, subBox, subPreviewLabel, subStamp, subWarning, subFix;
  DesignRect list, add, remove, up, down;
  DesignRect group, hotkeyLabel, hotkey, hotkeyClear, hotkeyNote, paste, stampLabel, stamp, startup;
  DesignRect ok, cancel, help;
};

// Labels are given the width of their column; they take the size of their text when made.
inline constexpr SetupLayout kSetupLayout{
    .clientWidth = 580,
    .clientHeight = 352,
    .band = {3, 1, 574, 23},
    .title = {8, 5, 123, 15},

    .mainLabel = {5, 36, 60, 12},
    .mainBox = {68, 32, 268, 20},
    .mainPreviewLabel = {5, 58, 60, 12},
    .mainStamp = {68, 56, 268, 16},
    .mainWarning = {68, 76, 182, 24},
    .mainFix = {258, 76, 75, 25},

    .subLabel = {5, 113, 60, 12},
    .subBox = {68, 109, 268, 20},
    .subPreviewLabel = {5, 135, 60, 12},
    .subStamp = {68, 133, 268, 16},
    .subWarning = {68, 153, 182, 24},
    .subFix = {258, 153, 75, 25},

    .list = {7, 186, 244, 124},
    .add = {258, 189, 75, 27},
    .remove = {258, 222, 75, 25},
    .up = {258, 253, 75, 25},
    .down = {258, 284, 75, 25},

    .group = {344, 28, 231, 180},
    .hotkeyLabel = {354, 48, 60, 12},
    .hotkey = {354, 64, 130, 20},
    .hotkeyClear = {490, 62, 75, 25},
    .hotkeyNote = {354, 90, 211, 24},
    .paste = {354, 116, 211, 16},
    .stampLabel = {354, 140, 60, 12},
    .stamp = {354, 156, 211, 20},
    .startup = {354, 184, 211, 16},

    .ok = {333, 320, 75, 25},
    .cancel = {414, 320, 80, 25},
    .help = {500, 320, 75, 25},
};

}  // namespace koyomaru
