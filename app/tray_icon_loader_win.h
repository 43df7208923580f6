#pragma once

#include <windows.h>

namespace koyomaru {

class TF_Main;

// Builds TrayIcon1 of the main form as its stored description says: the tray picture, PM_Right
// for both buttons, the tool tip, visible, and the double click wired to the form. The picture
// is the one drawn for the small-icon size of the display's scale (16 px at 100 %, 24 at 150 %).
// The program is aware of the system's DPI only, which stays the same while it runs (Windows
// stretches its windows on other monitors and sends them no WM_DPICHANGED), so the picture is
// loaded once.
void LoadTrayIcon1(TF_Main& form, HINSTANCE instance, const char* tipHelp);

}  // namespace koyomaru
