#!/usr/bin/env bash
# The settings dialog from the tray menu: a preset becomes the main pattern, two typed sub
# patterns join one loaded from the file (Japanese: xdotool cannot type Japanese into a Wine
# program, so that one comes from the file and must be saved back unchanged), one entry moves
# up, one is changed in place, OK saves. The file then holds exactly these keys in Shift_JIS,
# and the menu shows the new stamps at once although the 20-second hold-off of a popup made
# while the dialog showed still runs. Screenshot: setup_save/setup.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_save
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=1' '[Menu1]' 'Name=yyyy"年"m"月"'
dlg_use_design_fonts
e2e_launch 1

e2e_log "the dialog shows what the file holds"
w=$(dlg_open_setup)
want=$'main:yyyy/mm/dd\nsub:\nitem:yyyy"年"m"月"'
wait_until 5 dlg_state_is "$want" ||
  e2e_fail "shown: $(dlg_setup_state | tr '\n' '|'), want: ${want//$'\n'/|}"

e2e_log "a preset from the drop-down list becomes the main pattern"
dlg_click "$w" "${SETUP_MAIN_ARROW[@]}"
wait_until 5 e2e_windows_at_least 2 ||
  e2e_fail "the drop-down list did not open"
xdotool key Down Down Return # from "yyyy/mm/dd", the first preset, to the third
wait_until 5 dlg_state_line_is 1 "main:yy/m/d" || e2e_fail "no preset chosen"

e2e_log "two typed sub patterns are added, by Enter and by the Add button"
dlg_type_sub "$w" 'yyyy/m/d'
xdotool key Return
wait_until 5 dlg_has_item 'yyyy/m/d' || e2e_fail "Enter added nothing"
dlg_type_sub "$w" 'd/m'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item 'd/m' || e2e_fail "Add added nothing"

e2e_log "the second entry moves up"
dlg_click_row "$w" 1
wait_until 5 dlg_state_line_is 2 "sub:yyyy/m/d" ||
  e2e_fail "selecting an entry did not copy it into the sub-pattern field"
dlg_click "$w" "${SETUP_UP[@]}"
want=$'main:yy/m/d\nsub:yyyy/m/d\nitem:yyyy/m/d\nitem:yyyy"年"m"月"\nitem:d/m'
wait_until 5 dlg_state_is "$want" ||
  e2e_fail "shown: $(dlg_setup_state | tr '\n' '|'), want: ${want//$'\n'/|}"
echo "screenshot: $(dlg_screenshot "$w" setup)"

e2e_log "the last entry is changed in place"
dlg_click_row "$w" 2
wait_until 5 dlg_state_line_is 2 "sub:d/m" || e2e_fail "the last entry was not copied to the field"
dlg_type_sub "$w" 'm/d'
dlg_click "$w" "${SETUP_CHANGE[@]}"
want=$'main:yy/m/d\nsub:m/d\nitem:yyyy/m/d\nitem:yyyy"年"m"月"\nitem:m/d'
wait_until 5 dlg_state_is "$want" ||
  e2e_fail "shown: $(dlg_setup_state | tr '\n' '|'), want: ${want//$'\n'/|}"

e2e_log "the menu still pops up over the dialog; its popup starts a fresh 20-second hold-off"
tray=$(e2e_tray)
xdotool windowraise "$tray" # the dialog lies over the tray window's corner of the screen
e2e_tray_click "$tray" 10 10 3
wait_until 10 e2e_windows_at_least 2 || e2e_fail "the menu did not pop up over the dialog"
held=$(date +%s)
xdotool key Escape
wait_until 10 e2e_windows_exactly 1 || e2e_fail "the menu did not close"

e2e_log "OK saves exactly the keys, in Shift_JIS"
wine_window_shown "$SETUP_TITLE" || e2e_fail "the dialog closed with the menu"
dlg_close_setup "$w" OK
want_ini=$'[Main]\nMain=yy/m/d\nSMenuNum=3\n[Menu1]\nName=yyyy/m/d\n[Menu2]\nName=yyyy"年"m"月"\n[Menu3]\nName=m/d'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
# Shift_JIS both ways: the bytes are what the UTF-8 text converts to.
cmp -s "$E2E_INI" <(printf '%s\n' "$want_ini" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932) ||
  e2e_fail "the file's bytes are not the expected Shift_JIS lines"

e2e_log "the menu shows the new stamps at once, within the hold-off"
sleep 1 # two ticks
elapsed=$(($(date +%s) - held))
echo "hold-off running for ${elapsed}s"
[ "$elapsed" -lt 18 ] || e2e_fail "the steps took ${elapsed}s: the hold-off has ended, proving nothing"
got=$(dlg_copy_from_menu 4)
[ "$got" = "$(date +%y/%-m/%-d)" ] || e2e_fail "main stamp '$got', want $(date +%y/%-m/%-d)"
got=$(dlg_copy_from_menu 6)
[ "$got" = "$(date +%Y年%-m月)" ] || e2e_fail "second stamp '$got', want $(date +%Y年%-m月)"
echo PASS
