#!/usr/bin/env bash
# Cancel after edits writes nothing, Esc closes nothing, and the next showing displays what the
# file holds again, while the sub-pattern field keeps its text.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_cancel
e2e_write_ini '[Main]' 'Main=hhnn' 'SMenuNum=2' '[Menu1]' 'Name=h:n' '[Menu2]' 'Name=yyyy"年"'
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
e2e_launch 1
from_file=$'main:hhnn\nsub:\nitem:h:n\nitem:yyyy"年"'

w=$(dlg_open_setup)
wait_until 5 dlg_state_is "$from_file" || e2e_fail "shown: $(dlg_setup_state | tr '\n' '|')"

e2e_log "edits: a new main pattern, an added and a deleted entry"
dlg_click "$w" "${SETUP_MAIN_ARROW[@]}"
wait_until 5 e2e_windows_at_least 2 || e2e_fail "the drop-down list did not open"
xdotool key Up Return # the preset above "hhnn"
wait_until 5 dlg_state_line_is 1 "main:h:n" || e2e_fail "no preset chosen"
dlg_type_sub "$w" 'zz'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item zz || e2e_fail "Add added nothing"
dlg_click_row "$w" 0
dlg_click "$w" "${SETUP_DELETE[@]}"
wait_until 5 dlg_lacks_item 'h:n' || e2e_fail "Delete deleted nothing"

e2e_log "Esc closes nothing"
xdotool key Escape
# The dialog takes its input in order: once a key typed after the Esc has reached the
# sub-pattern field, the Esc has been handled. The field is put back as it was.
dlg_click "$w" "${SETUP_SUB_EDIT[@]}"
xdotool key End x
wait_until 5 dlg_state_line_is 2 "sub:h:nx" || {
  wine_window_shown "$SETUP_TITLE" || e2e_fail "Esc closed the dialog"
  e2e_fail "typing after the Esc did not reach the field"
}
xdotool key BackSpace
wait_until 5 dlg_state_line_is 2 "sub:h:n" || e2e_fail "the field was not put back"

e2e_log "Cancel closes and writes nothing"
dlg_close_setup "$w" Cancel

e2e_log "reopening shows the file again; the sub-pattern field keeps its text"
w=$(dlg_open_setup)
# The program opened its menu after it had done all that the Cancel led to, so the file is
# as the Cancel left it.
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "Cancel changed the settings file"
# The field last held the deleted entry, which selecting it had copied there.
want=${from_file/$'sub:\n'/$'sub:h:n\n'}
wait_until 5 dlg_state_is "$want" || e2e_fail "shown: $(dlg_setup_state | tr '\n' '|')"
dlg_close_setup "$w" Cancel
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "Cancel changed the settings file"
echo PASS
