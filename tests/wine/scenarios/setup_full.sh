#!/usr/bin/env bash
# A full list of ten refuses an eleventh entry with the warning box "エラー", also with an empty
# text; with nine entries an empty text gets the other warning. Screenshot: setup_full/refusal.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_full
lines=('[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=10')
for k in $(seq 1 10); do lines+=("[Menu$k]" "Name=p$k"); done
e2e_write_ini "${lines[@]}"
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
e2e_launch 1

# Waits for the warning box with text $1, saves a screenshot if $2 is given, and answers it.
expect_warning() {
  wait_until 10 dlg_has_text 'エラー' "$1" || e2e_fail "no warning box '$1'"
  [ -z "${2:-}" ] || echo "screenshot: $(e2e_screenshot "$2")"
  local box
  box=$(wine_window_named '^エラー$')
  xdotool windowactivate --sync "$box" key Return 2>/dev/null || xdotool key Return
  wait_until 10 wine_window_gone '^エラー$' || e2e_fail "the warning box did not close"
}

w=$(dlg_open_setup)
wait_until 5 dlg_has_item p10 || e2e_fail "the ten entries were not loaded"

e2e_log "an eleventh entry is refused"
dlg_type_sub "$w" 'p11'
dlg_click "$w" "${SETUP_ADD[@]}"
expect_warning '11個以上のアイテムを追加することは出来ません。' refusal
dlg_has_item p11 && e2e_fail "the eleventh entry was added"

e2e_log "the full-list test comes before the empty-text test"
dlg_type_sub "$w" ''
dlg_click "$w" "${SETUP_ADD[@]}"
expect_warning '11個以上のアイテムを追加することは出来ません。'

e2e_log "with nine entries an empty text is refused"
dlg_click_row "$w" 9
dlg_click "$w" "${SETUP_DELETE[@]}"
wait_until 5 dlg_lacks_item p10 || e2e_fail "Delete deleted nothing"
dlg_type_sub "$w" ''
dlg_click "$w" "${SETUP_ADD[@]}"
expect_warning '何か文字を入力して下さい'
[ "$(dlg_setup_state | grep -c '^item:')" = 9 ] || e2e_fail "the list changed"

dlg_close_setup "$w" Cancel
cmp -s "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "the settings file changed"
echo PASS
