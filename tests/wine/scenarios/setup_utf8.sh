#!/usr/bin/env bash
# A settings file as Windows Notepad saves it: UTF-8 without a byte order mark. The menu shows
# and copies its Japanese patterns; the dialog shows them, and OK with nothing changed leaves the
# file byte for byte as it was; an added pattern is saved in UTF-8 beside the untouched lines.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_utf8
printf '%s\r\n' '; メモ帳で保存' '[Main]' 'Main=yyyy"年"m"月"d"日"' 'SMenuNum=1' \
  '[Menu1]' 'Name=h"時"n"分"' >"$E2E_INI"
cp "$E2E_INI" "$WINE_SESSION_DIR/before.ini"
e2e_launch 1

e2e_log "the menu copies the stamps of the file's Japanese patterns"
got=$(dlg_copy_from_menu 4)
[ "$got" = "$(date +%Y年%-m月%-d日)" ] || e2e_fail "main stamp '$got', want $(date +%Y年%-m月%-d日)"
got=$(dlg_copy_from_menu 5)
want_sub=$(date +%-H時%-M分) want_later=$(date -d '+1 min' +%-H時%-M分)
[ "$got" = "$want_sub" ] || [ "$got" = "$want_later" ] || e2e_fail "sub stamp '$got', want $want_sub"

e2e_log "the dialog shows them, and OK with nothing changed leaves the file as it was"
w=$(dlg_open_setup)
want=$'main:yyyy"年"m"月"d"日"\nsub:\nitem:h"時"n"分"'
wait_until 5 dlg_state_is "$want" ||
  e2e_fail "shown: $(dlg_setup_state | tr '\n' '|'), want: ${want//$'\n'/|}"
dlg_close_setup "$w" OK
cmp "$E2E_INI" "$WINE_SESSION_DIR/before.ini" || e2e_fail "OK changed the file: $(tr -d '\r' <"$E2E_INI" | tr '\n' '|')"

e2e_log "an added pattern is saved in UTF-8, the other lines as they were"
w=$(dlg_open_setup)
dlg_type_sub "$w" 'yy/m/d'
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item 'yy/m/d' || e2e_fail "Add added nothing"
dlg_close_setup "$w" OK
printf '%s\r\n' '; メモ帳で保存' '[Main]' 'Main=yyyy"年"m"月"d"日"' 'SMenuNum=2' \
  '[Menu1]' 'Name=h"時"n"分"' '[Menu2]' 'Name=yy/m/d' >"$WINE_SESSION_DIR/want.ini"
wait_until 5 cmp -s "$E2E_INI" "$WINE_SESSION_DIR/want.ini" ||
  e2e_fail "settings file: $(tr -d '\r' <"$E2E_INI" | tr '\n' '|')"
echo PASS
