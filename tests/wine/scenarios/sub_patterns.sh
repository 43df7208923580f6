#!/usr/bin/env bash
# A hand-written Shift_JIS settings file with CRLF line ends and three sub patterns: the menu
# shows exactly three sub items (the eighth item down is Close1), and choosing one copies its
# stamp (screenshot sub_patterns/menu.png).
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin sub_patterns
e2e_write_ini "[Main]" "Main=yyyy/mm/dd" "SMenuNum=3" \
  "[Menu1]" 'Name="一番 "yyyy!' \
  "[Menu2]" 'Name=mm"月の&印"dd' \
  "[Menu3]" 'Name=dd"日"'
e2e_launch 1

e2e_log "choosing M_2 copies its stamp, the '&' included"
e2e_open_menu 1 3
echo "screenshot: $(e2e_screenshot menu)"
before=$(e2e_clipboard)
e2e_choose 6
got=$(e2e_wait_clipboard_change "$before")
want="$(date +%m)月の&印$(date +%d)"
[ "$got" = "$want" ] || e2e_fail "clipboard '$got', want '$want'"

e2e_log "M_3 is the last sub item: the next one down is Close1"
e2e_open_menu 1 3
before=$(e2e_clipboard)
e2e_choose 7
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(date +%d)日" ] || e2e_fail "clipboard '$got', want '$(date +%d)日'"
e2e_open_menu 1 3
e2e_choose 8
e2e_wait_exit 0
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit code $E2E_STATUS after choosing the eighth item"
echo PASS
