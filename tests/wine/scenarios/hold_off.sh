#!/usr/bin/env bash
# The hold-off: a stamp with seconds chosen twice within 20 s of a popup copies the same text;
# a menu kept open for more than 20.5 s after its popup shows and copies a fresh stamp (the
# pictures hold_off/open-start.png and hold_off/open-later.png differ).
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin hold_off
e2e_write_ini "[Main]" "Main=hh:nn:ss"
e2e_launch 1

e2e_open_menu 1 3
first_popup=$(date +%s%N)
before=$(e2e_clipboard)
e2e_choose 4
first=$(e2e_wait_clipboard_change "$before")

e2e_log "three seconds later, a second popup shows the same stamp"
e2e_wait_since 3 "$first_popup"
e2e_set_clipboard "e2e-between"
e2e_open_menu 1 3
e2e_choose 4
second=$(e2e_wait_clipboard_change "e2e-between")
[ "$second" = "$first" ] || e2e_fail "second copy '$second' differs from '$first' within the hold-off"

e2e_log "a menu left open past the hold-off shows a fresh stamp"
e2e_set_clipboard "e2e-after"
e2e_open_menu 1 3
last_popup=$(date +%s%N)
start_picture=$(e2e_menu_picture open-start)
e2e_wait_since 21 "$last_popup"
later_picture=$(e2e_menu_picture open-later)
e2e_pictures_differ "$start_picture" "$later_picture" || e2e_fail "the open menu did not change"
e2e_choose 4
third=$(e2e_wait_clipboard_change "e2e-after")
now=$(date +%s)
ok=0
for delta in 0 1 2 3 4; do
  [ "$third" = "$(date -d "@$((now - delta))" +%H:%M:%S)" ] && ok=1
done
[ $ok = 1 ] || e2e_fail "after the hold-off '$third' at $(date -d "@$now" +%T): not fresh"
echo PASS
