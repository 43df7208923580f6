#!/usr/bin/env bash
# Close1 chosen while the settings dialog shows: the dialog closes without saving and the
# program ends with exit code 0.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin close_during_setup
e2e_launch 1

e2e_log "open the settings dialog"
e2e_open_menu 1 3
# The dialog's window is of the program's class too, so wait for it rather than for the menu
# to go.
xdotool key Down Down Return
wait_until 10 e2e_dialog_shows || e2e_fail "the settings dialog did not show"
wait_until 10 e2e_windows_exactly 1 || e2e_fail "the menu stayed over the dialog"
echo "screenshot: $(e2e_screenshot dialog)"

e2e_log "Close1 from the tray menu while it shows"
window=$(e2e_tray)
# The dialog opens over the tray window's corner of the screen; bring the tray to the top.
xdotool windowraise "$window"
e2e_tray_click "$window" 10 10 3
wait_until 10 e2e_windows_at_least 2 || e2e_fail "the menu did not open over the dialog"
echo "screenshot: $(e2e_screenshot menu-over-dialog)"
xdotool key Up Return
e2e_wait_exit 0
[ "$E2E_STATUS" = 0 ] || e2e_fail "exit code $E2E_STATUS"
[ ! -e "$E2E_INI" ] || e2e_fail "the cancelled dialog wrote $(cat "$E2E_INI")"
echo PASS
