#!/usr/bin/env bash
# The pictures that README.md and the guide show (docs/screenshots), taken from the program as
# built: the tray menu, the settings dialog as it opens and with a preview that warns, and the
# About box. With KOYOMARU_WRITE_SCREENSHOTS=1 (tools/screenshots.sh) they replace the
# documented ones, also where the guide embeds them; otherwise the test fails when a documented
# picture is not the size of the window it shows, as happens when the window's layout changed and
# the picture did not.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin screenshots
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd(aaa)' 'SMenuNum=3' '[Menu1]' 'Name=yy/m/d' \
  '[Menu2]' 'Name=h"時"n"分"' '[Menu3]' 'Name=yyyy年m月d日'
dlg_use_design_fonts
e2e_launch 1

# Pictures window $2 as docs/screenshots/$1.png documents it.
documented() {
  e2e_documented_picture "$(dlg_screenshot "$2" "$1")" "$1"
}

e2e_log "the tray menu"
e2e_open_menu 1 3
menu=$(wine_program_windows koyomaru.exe | head -n 1)
wait_until 10 dlg_painted "$menu" || e2e_fail "the menu was not drawn"
documented menu "$menu"
xdotool key Escape
wait_until 5 e2e_menu_closed || e2e_fail "the menu did not close"

e2e_log "the settings dialog, with a hotkey"
w=$(dlg_open_setup)
dlg_click "$w" "${SETUP_HOTKEY[@]}"
xdotool key ctrl+alt+d
wait_until 5 dlg_setup_shows "hotkey	0644" || e2e_fail "the field did not take Ctrl+Alt+D"
documented setup "$w"

e2e_log "the settings dialog, warning of a character that vanishes"
dlg_click_row "$w" 2
wait_until 5 dlg_has_text "$SETUP_NAME" '※「年」は引用符' || e2e_fail "no warning under the box"
documented setup_preview "$w"
dlg_close_setup "$w" Cancel

e2e_log "the About box"
w=$(dlg_open_about)
documented about "$w"
dlg_click "$w" 149 205
wait_until 10 wine_window_gone "$ABOUT_TITLE" || e2e_fail "the About box did not close"
echo PASS
