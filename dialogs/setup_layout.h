#pragma once

#include "dialogs/design_rect.h"

namespace koyomaru {

// Where the settings dialog's controls lie, at 96 dots per inch. The patterns take the left
// column, each box with the day its stamp is of, its preview, warning and fix button below it,
// then the list of sub patterns with its buttons; the hotkey and start-up controls take a group
// on the right, and the closed days and holidays file a group below it; OK, キャンセル and
// ヘルプ close the dialog from its bottom right corner.
struct SetupLayout {
  int clientWidth, clientHeight;
  DesignRect band, title;
  DesignRect mainLabel, mainBox, mainDayLabel, mainDay, mainPreviewLabel, mainStamp, mainWarning,
      mainFix;
  DesignRect subLabel, subBox, subDayLabel, subDay, subPreviewLabel, subStamp, subWarning, subFix;
  DesignRect list, add, remove, up, down;
  DesignRect group, hotkeyLabel, hotkey, hotkeyClear, hotkeyNote, paste, stampLabel, stamp, startup;
  DesignRect holidayGroup, closedLabel, closed, newYear, bank, holidayFileLabel, holidayFile,
      holidayBrowse, holidayNote;
  DesignRect ok, cancel, help;
};

// Labels are given the width of their column; they take the size of their text when made.
inline constexpr SetupLayout kSetupLayout{
    .clientWidth = 580,
    .clientHeight = 416,
    .band = {3, 1, 574, 23},
    .title = {8, 5, 123, 15},

    .mainLabel = {5, 36, 60, 12},
    .mainBox = {68, 32, 268, 20},
    .mainDayLabel = {5, 60, 60, 12},
    .mainDay = {68, 56, 130, 20},
    .mainPreviewLabel = {5, 82, 60, 12},
    .mainStamp = {68, 80, 268, 16},
    .mainWarning = {68, 100, 182, 24},
    .mainFix = {258, 100, 75, 25},

    .subLabel = {5, 137, 60, 12},
    .subBox = {68, 133, 268, 20},
    .subDayLabel = {5, 161, 60, 12},
    .subDay = {68, 157, 130, 20},
    .subPreviewLabel = {5, 183, 60, 12},
    .subStamp = {68, 181, 268, 16},
    .subWarning = {68, 201, 182, 24},
    .subFix = {258, 201, 75, 25},

    .list = {7, 234, 244, 124},
    .add = {258, 237, 75, 27},
    .remove = {258, 270, 75, 25},
    .up = {258, 301, 75, 25},
    .down = {258, 332, 75, 25},

    .group = {344, 28, 231, 180},
    .hotkeyLabel = {354, 48, 60, 12},
    .hotkey = {354, 64, 130, 20},
    .hotkeyClear = {490, 62, 75, 25},
    .hotkeyNote = {354, 90, 211, 24},
    .paste = {354, 116, 211, 16},
    .stampLabel = {354, 140, 60, 12},
    .stamp = {354, 156, 211, 20},
    .startup = {354, 184, 211, 16},

    .holidayGroup = {344, 214, 231, 164},
    .closedLabel = {354, 234, 100, 12},
    .closed = {354, 250, 211, 20},
    .newYear = {354, 274, 75, 25},
    .bank = {435, 274, 75, 25},
    .holidayFileLabel = {354, 306, 100, 12},
    .holidayFile = {354, 322, 130, 20},
    .holidayBrowse = {490, 320, 75, 25},
    .holidayNote = {354, 348, 211, 24},

    .ok = {333, 384, 75, 25},
    .cancel = {414, 384, 80, 25},
    .help = {500, 384, 75, 25},
};

}  // namespace koyomaru
