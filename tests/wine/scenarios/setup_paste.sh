#!/usr/bin/env bash
# A pattern pasted from a web page, with the wave dash U+301C that code page 932 spells as its
# own 〜 (U+FF5E there): the dialog takes it, and OK saves the Shift_JIS 〜 (0x81 0x60).
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin setup_paste
e2e_launch 1

e2e_log "yyyy〜mm (U+301C) pasted into the sub-pattern box and added"
e2e_set_clipboard $'yyyy\u301Cmm'
w=$(dlg_open_setup)
dlg_type_sub "$w" ''
xdotool key ctrl+v
dlg_click "$w" "${SETUP_ADD[@]}"
wait_until 5 dlg_has_item $'yyyy\uFF5Emm' ||
  e2e_fail "Add added no yyyy～mm: $(dlg_setup_state | tr '\n' '|')"
dlg_close_setup "$w" OK

e2e_log "the file holds the Shift_JIS 〜"
saved() { LC_ALL=C grep -aq $'^Name=yyyy\x81\x60mm\r$' "$E2E_INI"; }
wait_until 5 saved || e2e_fail "settings file: $(od -c "$E2E_INI" | head -10 | tr '\n' '|')"
echo PASS
