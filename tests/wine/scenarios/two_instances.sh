#!/usr/bin/env bash
# Two instances show two tray icons, each with its own working menu; Close1 from the second
# icon ends the second process alone, and the first goes on with its icon and its menu. The
# instances run from folders of their own with different main patterns, so a copy tells which
# instance an icon belongs to.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin two_instances
second_dir=$WINE_SESSION_DIR/second
mkdir -p "$second_dir"
printf '[Main]\r\nMain=yyyy/mm/dd"-second"\r\n' >"$second_dir/koyomaru.ini"
e2e_launch 1
e2e_launch 2 "$second_dir"
first=${E2E_PIDS[0]} second=${E2E_PIDS[1]}
echo "screenshot: $(e2e_screenshot two-icons)"

e2e_log "the second icon's menu belongs to the second instance"
e2e_open_menu 2 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "e2e-start")
[ "$got" = "$(e2e_today)-second" ] || e2e_fail "clipboard '$got' from the second icon"

e2e_log "Close1 from the second icon ends the second process, not the first"
e2e_open_menu 2 3
e2e_choose last
wait_until 20 wine_process_ended "$second" || e2e_fail "the second instance did not end"
wine_process_running "$first" || e2e_fail "the first instance ended too"
e2e_wait_exit 1
[ "$E2E_STATUS" = 0 ] || e2e_fail "the closed instance ended with $E2E_STATUS"
wait_until 10 e2e_has_icons 1 || e2e_fail "the tray does not show exactly one icon"

e2e_log "the icon left is the first instance's, and its menu works"
e2e_set_clipboard "after-close"
e2e_open_menu 1 3
e2e_choose 4
got=$(e2e_wait_clipboard_change "after-close")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got' from the icon left"
wine_process_running "$first" || e2e_fail "the first instance ended"
echo PASS
