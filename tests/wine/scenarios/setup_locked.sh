#!/usr/bin/env bash
# OK while another program holds the settings file open without write sharing: the error box
# names the file, nothing is written, and the dialog stays open with the user's edits; once the
# file is free, OK saves. Screenshot: setup_locked/error.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_locked
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=0'
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
e2e_launch 1
readonly TITLE='KSW-暦丸くん(爆)'

wine "$(e2e_helper file-locker.exe)" "$E2E_INI" 300 >"$WINE_SESSION_DIR/locker.log" 2>&1 &
locker=$!
wait_until 20 grep -q locked "$WINE_SESSION_DIR/locker.log" || e2e_fail "file-locker did not lock"

w=$(dlg_open_setup)
dlg_type_sub "$w" 'hhnn'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item hhnn || e2e_fail "Add added nothing"

e2e_log "OK on the locked file shows the error box naming the file"
dlg_click "$w" "${SETUP_OK[@]}"
wait_until 10 dlg_has_text "$TITLE" $'^Static\t.*\\\\app\\\\koyomaru\\.ini に書き込めません\\.$' ||
  e2e_fail "no error box; visible: $(e2e_window_texts "$TITLE" | tr '\n' '|')"
echo "screenshot: $(e2e_screenshot error)"
box=$(wine_window_named "^$TITLE\$")
xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
wait_until 10 wine_window_gone "^$TITLE\$" || e2e_fail "the error box did not close"

e2e_log "the dialog stays open with the edits, and nothing was written"
wine_window_shown "$SETUP_TITLE" || e2e_fail "the dialog closed"
dlg_has_item hhnn || e2e_fail "the edits were lost"
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "the locked file changed"

e2e_log "once the file is free, OK saves"
kill "$locker"
wait "$locker" 2>/dev/null
dlg_close_setup "$w" OK
want=$'[Main]\nMain=yyyy/mm/dd\nSMenuNum=1\n[Menu1]\nName=hhnn'
wait_until 5 dlg_ini_is "$want" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
echo PASS
