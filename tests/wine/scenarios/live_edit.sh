#!/usr/bin/env bash
# Editing the settings file while the program runs (no popup, so no hold-off) shows in the menu
# within a second.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin live_edit
e2e_launch 1

e2e_log "edit the file, give the program one second, then look"
e2e_write_ini "[Main]" 'Main="edited "yyyy' "SMenuNum=1" "[Menu1]" 'Name="sub "mm'
edited=$(date +%s%N)
e2e_wait_since 1 "$edited"
e2e_open_menu 1 3
before=$(e2e_clipboard)
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "edited $(date +%Y)" ] || e2e_fail "main stamp '$got' a second after the edit"
e2e_open_menu 1 3
before=$(e2e_clipboard)
e2e_choose 5
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "sub $(date +%m)" ] || e2e_fail "sub stamp '$got' a second after the edit"
echo PASS
