#!/usr/bin/env bash
# The settings dialog's days: the main pattern's day is chosen from its drop-down list, a sub
# pattern is added with a typed expression, 年末年始 is added to the closed days, and OK writes
# exactly those new keys beside the ones it always wrote, in Shift_JIS. The preview names the
# day and the list shows it beside the pattern. Screenshot: setup_days/setup.png.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_days
e2e_write_ini '[Main]' 'Main=yyyy/mm/dd' 'SMenuNum=1' '[Menu1]' 'Name=yy/m/d'
dlg_use_design_fonts
e2e_launch 1

e2e_log "the dialog shows today for a file without days"
w=$(dlg_open_setup)
wait_until 5 dlg_days_are $'mainday:今日\nsubday:' ||
  e2e_fail "days shown: $(dlg_setup_days | tr '\n' '|')"

e2e_log "翌営業日 from the main day's drop-down list; the preview names it"
dlg_click "$w" "${SETUP_MAIN_DAY_ARROW[@]}"
wait_until 5 e2e_windows_at_least 2 || e2e_fail "the drop-down list did not open"
xdotool key Down Down Down Down Down Return # from 今日, the first choice, to the sixth
wait_until 5 dlg_days_are $'mainday:翌営業日\nsubday:' ||
  e2e_fail "days shown: $(dlg_setup_days | tr '\n' '|')"
# The dash between stamp and name is Shift_JIS 815C, which Windows reads as U+2015.
wait_until 5 dlg_has_text "$SETUP_NAME" $'^Static\t[0-9/]* ― 翌営業日$' ||
  e2e_fail "the preview does not name the day: $(e2e_window_texts "$SETUP_NAME" | tr '\n' '|')"

e2e_log "a sub pattern added with a typed expression shows its day in the list"
dlg_type_sub "$w" 'd/m'
dlg_type_sub_day "$w" '+1w mon'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item 'd/m  [来週月曜]' ||
  e2e_fail "list: $(dlg_setup_state | tr '\n' '|')"

e2e_log "年末年始 is one click"
dlg_click "$w" "${SETUP_NEW_YEAR[@]}"
wait_until 5 dlg_has_text "$SETUP_NAME" $'^Edit\t12/29-1/3 年末年始$' ||
  e2e_fail "closed days: $(e2e_window_texts "$SETUP_NAME" | grep '^Edit' | tr '\n' '|')"
echo "screenshot: $(dlg_screenshot "$w" setup)"

e2e_log "OK writes exactly the new keys, in Shift_JIS"
dlg_close_setup "$w" OK
want_ini=$'[Main]\nMain=yyyy/mm/dd\nSMenuNum=2\nOffset=+1b\n[Menu1]\nName=yy/m/d\n[Menu2]\nName=d/m\nOffset=+1w mon\n[Holidays]\nClosed=12/29-1/3 年末年始'
wait_until 5 dlg_ini_is "$want_ini" || e2e_fail "settings file: $(dlg_ini_text | tr '\n' '|')"
cmp -s "$E2E_INI" <(printf '%s\n' "$want_ini" | sed 's/$/\r/' | iconv -f UTF-8 -t CP932) ||
  e2e_fail "the file's bytes are not the expected Shift_JIS lines"

e2e_log "the dialog opens again with the saved days"
w=$(dlg_open_setup)
wait_until 5 dlg_days_are $'mainday:翌営業日\nsubday:+1w mon' ||
  e2e_fail "days shown: $(dlg_setup_days | tr '\n' '|')"
dlg_close_setup "$w" Cancel
echo PASS
