#pragma once

#include <windows.h>

namespace koyomaru {

class TF_Main;

// Builds TrayIcon1 of the main form as its stored description says: the 16x16 tray picture,
// PM_Right for both buttons, the tool tip, visible, and the double click wired to the form.
void LoadTrayIcon1(TF_Main& form, HINSTANCE instance, const char* tipHelp);

}  // namespace koyomaru
