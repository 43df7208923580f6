#!/usr/bin/env bash
# OK while another program has koyomaru.ini open without delete sharing, as virus scanners and
# OneDrive do with a file for a moment. (a) The hold ends 0.3 s after the save has begun (the
# helper starts counting when the save's temporary file appears, so the first rename always
# meets it): OK saves the changed main pattern, sub patterns and hotkey, every key exactly once,
# and the menu shows the new stamps. (b) The hold lasts: the error box says that another
# program has the file open and names it, the file keeps every byte, no temporary file is left,
# and the dialog stays open with the edits. Screenshot: setup_scanner/held.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_scanner
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=1' '[Menu1]' 'Name=yyyy"年"m"月"'
e2e_launch 1
readonly TITLE='KSW-暦丸くん(爆)'
readonly CTRL_ALT_D=0644 # HOTKEYF_CONTROL | HOTKEYF_ALT in the high byte, "D" in the low
temporaries() { ls "$E2E_INI".*.tmp 2>/dev/null; }

e2e_log "(a) main, a sub and the hotkey changed, OK while a scanner holds the file for a moment"
w=$(dlg_open_setup)
dlg_click "$w" "${SETUP_MAIN_ARROW[@]}"
wait_until 5 e2e_windows_at_least 2 || e2e_fail "the drop-down list did not open"
xdotool key Down Down Return # from "yyyy/mm/dd", the first preset, to the third
wait_until 5 dlg_state_line_is 1 "main:yy/m/d" || e2e_fail "no preset chosen"
dlg_type_sub "$w" 'd/m'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item 'd/m' || e2e_fail "Add added nothing"
dlg_click "$w" "${SETUP_HOTKEY[@]}"
xdotool key ctrl+alt+d
wait_until 5 dlg_setup_shows "hotkey	$CTRL_ALT_D" || e2e_fail "the field did not take Ctrl+Alt+D"

wine "$(e2e_helper file-locker.exe)" "$E2E_INI" --while-saving 0.3 >"$WINE_SESSION_DIR/scanner.log" 2>&1 &
scanner=$!
wait_until 20 grep -qx locked "$WINE_SESSION_DIR/scanner.log" || e2e_fail "file-locker did not lock"
dlg_close_setup "$w" OK
wait_until 20 grep -qx released "$WINE_SESSION_DIR/scanner.log" ||
  e2e_fail "the scanner saw no save: $(tr '\n' '|' <"$WINE_SESSION_DIR/scanner.log")"
wait "$scanner" 2>/dev/null
want_ini=$'[Main]\nMain=yy/m/d\nSMenuNum=2\n[Menu1]\nName=yyyy"年"m"月"\n[Menu2]\nName=d/m\n[Hotkey]\nKey=Ctrl+Alt+D'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
[ -z "$(temporaries)" ] || e2e_fail "temporary files left: $(temporaries)"
wine_window_shown "^$TITLE\$" && e2e_fail "an error box showed: $(e2e_window_texts "$TITLE" | tr '\n' '|')"

e2e_log "the menu shows the saved stamps"
got=$(dlg_copy_from_menu 4)
[ "$got" = "$(date +%y/%-m/%-d)" ] || e2e_fail "main stamp '$got', want $(date +%y/%-m/%-d)"
got=$(dlg_copy_from_menu 6)
[ "$got" = "$(date +%-d/%-m)" ] || e2e_fail "second stamp '$got', want $(date +%-d/%-m)"

e2e_log "(b) OK while the file stays held: the box says so, nothing is written or left behind"
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
wine "$(e2e_helper file-locker.exe)" "$E2E_INI" 300 >"$WINE_SESSION_DIR/locker.log" 2>&1 &
locker=$!
wait_until 20 grep -qx locked "$WINE_SESSION_DIR/locker.log" || e2e_fail "file-locker did not lock"
w=$(dlg_open_setup)
dlg_type_sub "$w" 'hhnn'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item hhnn || e2e_fail "Add added nothing"
dlg_click "$w" "${SETUP_OK[@]}"
held=$'^Static\t'
held+='ほかのプログラム (ウイルス対策ソフトや OneDrive など) がファイルを開いたままのため、'
held+='.*\\app\\koyomaru\.ini に書き込めません\.$'
wait_until 10 dlg_has_text "$TITLE" "$held" ||
  e2e_fail "no box naming the holder; visible: $(e2e_window_texts "$TITLE" | tr '\n' '|')"
echo "screenshot: $(e2e_screenshot held)"
box=$(wine_window_named "^$TITLE\$")
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
wait_until 10 wine_window_gone "^$TITLE\$" || e2e_fail "the error box did not close"
wine_window_shown "$SETUP_TITLE" || e2e_fail "the dialog closed"
dlg_has_item hhnn || e2e_fail "the edits were lost"
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "the held file changed"
[ -z "$(temporaries)" ] || e2e_fail "temporary files left: $(temporaries)"
kill "$locker"
wait "$locker" 2>/dev/null
dlg_close_setup "$w" Cancel
echo PASS
