# What a Wine session shows on its display, found with xdotool: the tray window of Wine's shell,
# the windows of a program, windows by title. session.sh sources this file.

# Wine's shell shows tray icons in a window of its own, one 20-pixel cell per icon, and only
# while at least one icon is there. Prints its X window, or nothing.
wine_tray_window() {
  xdotool search --onlyvisible --name '^Wine System Tray$' 2>/dev/null | head -n 1
}
wine_tray_shown() { [ -n "$(wine_tray_window)" ]; }
wine_tray_hidden() { ! wine_tray_shown; }

# The visible windows of a program, one X window a line: Wine gives every top-level window of
# a program (menus, dialogs, message boxes) the program's file name as its X class.
wine_program_windows() { xdotool search --onlyvisible --class "$1" 2>/dev/null; }
wine_program_window_count() { wine_program_windows "$1" | wc -l; }
# True when program $1 shows at least / exactly $2 windows.
wine_program_windows_at_least() { [ "$(wine_program_window_count "$1")" -ge "$2" ]; }
wine_program_windows_exactly() { [ "$(wine_program_window_count "$1")" -eq "$2" ]; }

# The first visible window whose title matches the regular expression $1, or nothing.
wine_window_named() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1; }
wine_window_shown() { [ -n "$(wine_window_named "$1")" ]; }
wine_window_gone() { ! wine_window_shown "$1"; }
