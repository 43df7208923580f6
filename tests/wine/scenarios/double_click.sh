#!/usr/bin/env bash
# A left double click copies a freshly rendered main stamp, also while a popup's hold-off keeps
# the menu's stamps still.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin double_click
e2e_write_ini "[Main]" "Main=hh:nn:ss"
e2e_launch 1

e2e_log "a popup starts the hold-off; the menu's main stamp stands still from here"
e2e_open_menu 1 3
held=$(date +%s%N)
e2e_dismiss_menu
# Let the held stamp grow old enough to tell it from a fresh one.
e2e_wait_since 6 "$held"

e2e_log "double click"
# Should X still hand the second press over after the menu opened, close it and try again.
got=
for try in 1 2 3; do
  before=$(e2e_clipboard)
  e2e_tray_double_click
  clicked=$(date +%s%N)
  if wait_until 4 e2e_clipboard_is_not "$before"; then
    got=$(e2e_clipboard)
    break
  fi
  e2e_log "try $try: the second press reached the open menu; again"
  if e2e_menu_open; then e2e_dismiss_menu; fi
  wait_until 5 e2e_past $((clicked + 700000000)) || true
done
[ -n "$got" ] || e2e_fail "no double click of three copied a stamp"
now=$(date +%s)
# The copy must be at most 3 s old, not the held stamp of 6 s before.
ok=0
for delta in 0 1 2 3; do
  [ "$got" = "$(date -d "@$((now - delta))" +%H:%M:%S)" ] && ok=1
done
[ $ok = 1 ] || e2e_fail "double click copied '$got' at $(date -d "@$now" +%T): not fresh"
# The first press of the double click pops the menu up; close it.
e2e_dismiss_menu
echo PASS
