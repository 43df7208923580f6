#!/usr/bin/env bash
# Start-up shows nothing but the tray icon; a right click pops up the menu with today's stamp
# (screenshot start_and_copy/menu.png); choosing the main stamp puts it on the clipboard; a
# regional-settings broadcast is answered and the menu goes on working.
set -u
source "$(dirname "$0")/../e2e.sh"
e2e_begin start_and_copy
e2e_launch 1

e2e_log "no window of the program shows"
# The tray cell shows; give any stray window the same time to map before looking.
wait_until 1 e2e_menu_open && e2e_fail "a window of the program is visible after start"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "a box shows at start"
wine_run "$(e2e_helper window-text.exe)" --all "KSW-暦丸くん(爆)" | grep -q "KSW-暦丸くん(爆)" ||
  e2e_fail "the hidden application window does not carry the title"

e2e_log "right click pops up the menu"
e2e_open_menu 1 3
echo "screenshot: $(e2e_screenshot menu)"

e2e_log "choosing M_Main copies today's stamp"
before=$(e2e_clipboard)
e2e_choose 4
got=$(e2e_wait_clipboard_change "$before")
[ "$got" = "$(e2e_today)" ] || e2e_fail "clipboard '$got', want '$(e2e_today)'"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed"

e2e_log "a regional-settings broadcast reaches the hidden window; the stamps go on"
wine_run "$(e2e_helper intl-broadcast.exe)" >/dev/null 2>&1 || e2e_fail "the broadcast was not answered"
e2e_open_menu 1 3
e2e_choose 4
wine_process_running "${E2E_PIDS[0]}" || e2e_fail "the program ended after the broadcast"
e2e_message_boxes_titled "KSW-暦丸くん(爆)" && e2e_fail "an error box showed after the broadcast"
echo PASS
